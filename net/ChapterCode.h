#pragma once

#include <string>
#include <string_view>

namespace zintra {

// The code under which a challenge start is counted: the node name's first
// three characters in upper case, "_", and what is left of the name without
// its letters, spaces and dashes, padded to two digits ("Bat-5" gives BAT_05,
// "Bat Island - Chapter 12" gives BAT_12).
std::string ChapterCode(std::string_view challenge);

}  // namespace zintra
