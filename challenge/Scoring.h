#pragma once

#include <cstdint>

namespace zintra {

// hits ÷ (hits + misses) × 100 in single precision, rounded to the nearest
// integer with ties to even; 0 without any attempt.
std::int32_t ChallengeSuccess(std::int32_t totalHits, std::int32_t totalMissed);

// A float rounded to the nearest integer, ties to the even neighbour, whatever
// the floating-point rounding mode.
float RoundHalfToEven(float value);

struct StarRule {
    float lastLevelTime = 0;
    std::int32_t challengeScore = 0;
    std::int32_t secondStarScore = 0;
    std::int32_t totalMissed = 0;
};

// One star for time left in the last level, one for reaching the second-star
// score, one for a challenge without misses.
std::int32_t CountStars(const StarRule& rule);

}  // namespace zintra
