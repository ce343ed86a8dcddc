/*
 * Turns hit and miss counts into a whole percentage and a challenge's results into a star count,
 * without keeping any state.
 */
#include "challenge/Scoring.h"

#include <cmath>

namespace zintra {

float RoundHalfToEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction > 0.5f) {
        return below + 1.0f;
    }
    if (fraction < 0.5f) {
        return below;
    }
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

std::int32_t ChallengeSuccess(std::int32_t totalHits, std::int32_t totalMissed) {
    const std::int32_t attempts = totalHits + totalMissed;
    if (attempts <= 0) {
        return 0;
    }
    // The quotient is rounded to float before the multiplication: that is what
    // moves exact ties such as 59/200 just below .5.
    const float ratio = static_cast<float>(totalHits) / static_cast<float>(attempts);
    const float percent = ratio * 100.0f;
    // 59 hits and 141 misses therefore give 29, where an exact 29.5 would round to 30.
    return static_cast<std::int32_t>(RoundHalfToEven(percent));
}

std::int32_t CountStars(const StarRule& rule) {
    std::int32_t stars = 0;
    if (rule.lastLevelTime > 0) {
        ++stars;
    }
    if (rule.challengeScore >= rule.secondStarScore) {
        ++stars;
    }
    if (rule.totalMissed == 0) {
        ++stars;
    }
    // The three conditions are independent, so the result runs from 0 to 3.
    return stars;
}

}  // namespace zintra
