#pragma once

#include <string_view>

namespace zintra {

// Whether the player is the tester the statistics endpoint named. The text
// "null" (and an answer not yet received) names nobody, so a player called
// "null" is never the tester.
bool IsTester(std::string_view playerName);

}  // namespace zintra
