#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Values a caller gives for the parameters of one text, by name.
using ParameterValues = std::vector<std::pair<std::string, std::string>>;

// The value given for `name`; none when it is not among them.
std::optional<std::string> GivenValue(const ParameterValues& values, std::string_view name);

// Fills the parameters of a translated text: a name in braces, "{PLAYERNAME}",
// is replaced by the value looked up for that name. A name without a value,
// and a brace without its partner, stay as written.
std::string FillParameters(
    std::string_view text,
    const std::function<std::optional<std::string>(const std::string&)>& lookUp);

}  // namespace engine
