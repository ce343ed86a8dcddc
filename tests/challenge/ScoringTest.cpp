#include <gtest/gtest.h>

#include "challenge/Scoring.h"

namespace {

using zintra::ChallengeSuccess;
using zintra::CountStars;
using zintra::RoundHalfToEven;
using zintra::StarRule;

struct SuccessCase {
    int hits;
    int missed;
    int expected;
};

TEST(ChallengeSuccessTest, SinglePrecisionRoundedHalfToEven) {
    const SuccessCase cases[] = {
        {14, 2, 88},    // 87.5: ties go to the even neighbour
        {7, 1, 88},     // 87.5
        {5, 3, 62},     // 62.5
        {2, 1, 67},     // 66.66…
        {59, 141, 29},  // the float quotient lands at 29.499998, not on the tie
        {1, 0, 100},    //
        {0, 4, 0},      //
        {0, 0, 0},      // no attempt at all
        {1, 7, 12},     // 12.5
        {3, 5, 38},     // 37.5
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChallengeSuccess(c.hits, c.missed), c.expected)
            << c.hits << " hits, " << c.missed << " misses";
    }
}

TEST(ChallengeSuccessTest, RoundingIgnoresTheFloatingPointRoundingMode) {
    const float cases[][2] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.49f, 3},
                              {3.51f, 4}, {-2.5f, -2}, {-3.5f, -4}, {100.0f, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c[0]), c[1]) << c[0];
    }
}

struct StarCase {
    StarRule rule;
    int expected;
};

TEST(CountStarsTest, TimeLeftScoreReachedAndNoMisses) {
    const StarCase cases[] = {
        {{0.9f, 148, 49, 2}, 2},  // time left and score reached, but misses
        {{5.0f, 49, 49, 0}, 3},   // the threshold itself earns the star
        {{5.0f, 48, 49, 1}, 1},   //
        {{0.0f, 48, 49, 1}, 0},   // no time left, no star for it
        {{0.0f, 10, 0, 0}, 2},    //
        {{-1.0f, -20, 0, 5}, 0},  //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountStars(c.rule), c.expected)
            << "time " << c.rule.lastLevelTime << ", score " << c.rule.challengeScore
            << ", threshold " << c.rule.secondStarScore << ", misses " << c.rule.totalMissed;
    }
}

}  // namespace
