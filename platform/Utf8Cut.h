#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The number of characters (code points) of a UTF-8 text; stray continuation
// bytes stay with the character before them, or count as one at the start.
std::size_t Utf8Length(std::string_view text);

// The text itself when it has at most `maxCharacters` characters; otherwise
// its first characters followed by "…", `maxCharacters` in all. Never cuts
// inside a character.
std::string CutWithEllipsis(std::string_view text, std::size_t maxCharacters);

}  // namespace engine
