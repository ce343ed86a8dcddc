#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Fills the parameters of a translated text: a name in braces, "{PLAYERNAME}",
// is replaced by the value looked up for that name. A name without a value,
// and a brace without its partner, stay as written.
std::string FillParameters(
    std::string_view text,
    const std::function<std::optional<std::string>(const std::string&)>& lookUp);

}  // namespace engine
