#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace stats {

using Form = std::map<std::string, std::string, std::less<>>;

// Decodes an application/x-www-form-urlencoded body. A pair without "=", a
// broken percent escape or a name given twice makes the whole form malformed
// (nullopt): guessing which of two values was meant would count the wrong one.
std::optional<Form> ParseForm(std::string_view body);

}  // namespace stats
