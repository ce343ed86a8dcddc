/*
 * Pins the score as ten points a hit, minus two a miss, plus the whole seconds left, with
 * fractional, negative and extreme times.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/LevelResult.h"

namespace {

using zintra::MakeLevelResult;

struct LevelCase {
    int hits;
    int missed;
    float levelTime;
    int expected;
};

TEST(LevelResultTest, ScoresHitsMissesAndWholeSecondsLeft) {
    const LevelCase cases[] = {
        {8, 2, 12.6f, 88},   // 80 − 4 + 12
        {6, 0, 0.9f, 60},    // the fraction is cut off
        {0, 3, 5.0f, -1},    // misses alone push the score below zero
        {4, 0, -0.5f, 40},   // −0.5 s truncates towards zero, to 0
        {0, 0, 30.99f, 30},  //
    };
    for (const auto& c : cases) {
        const zintra::LevelResult result = MakeLevelResult(c.hits, c.missed, c.levelTime);
        // The inputs are streamed into the message because the loop alone would not show which row
        // failed.
        EXPECT_EQ(result.score, c.expected)
            << c.hits << " hits, " << c.missed << " misses, " << c.levelTime;
        EXPECT_EQ(result.hits, c.hits);
        EXPECT_EQ(result.missed, c.missed);
        EXPECT_EQ(result.levelTime, c.levelTime);
    }
}

// Converting NaN or a float beyond the range of int is undefined in C++, so both need a chosen
// result.
TEST(LevelResultTest, AbsurdTimesSaturateInsteadOfOverflowing) {
    EXPECT_EQ(MakeLevelResult(0, 0, 1e30f).score, 2147483647);
    EXPECT_EQ(MakeLevelResult(0, 0, std::numeric_limits<float>::quiet_NaN()).score, 0);
}

}  // namespace
