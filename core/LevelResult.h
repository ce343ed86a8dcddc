#pragma once

#include <cstdint>

namespace zintra {

// What a finished level hands to its challenge: a value, so that it outlives
// the level object, which goes before the challenge's result is computed.
struct LevelResult {
    std::int32_t hits = 0;
    std::int32_t missed = 0;
    float levelTime = 0;  // seconds left when the level ended
    std::int32_t score = 0;
};

// hits × 10 − misses × 2 + whole seconds left, in 32-bit arithmetic.
std::int32_t LevelScore(std::int32_t hits, std::int32_t missed, float levelTime);

// The result of a level that ended with these counts and this time left.
LevelResult MakeLevelResult(std::int32_t hits, std::int32_t missed, float levelTime);

}  // namespace zintra
