/*
 * Checks that a name counts as the tester only on an exact, case-sensitive match with the
 * configured one, and that "null" or an empty setting matches nobody.
 */
#include <gtest/gtest.h>

#include "challenge/Tester.h"
#include "core/Welkap.h"

namespace {

using zintra::IsTester;
using zintra::Welkap;

class TesterTest : public testing::Test {
protected:
    // The name is static and would otherwise carry over into later tests.
    ~TesterTest() override { Welkap::cheater.clear(); }
};

TEST_F(TesterTest, TheNamedPlayerIsTheTester) {
    Welkap::cheater = "Ada";
    EXPECT_TRUE(IsTester("Ada"));
    EXPECT_FALSE(IsTester("ada"));
    EXPECT_FALSE(IsTester("Player 1"));
}

TEST_F(TesterTest, NullAndNoAnswerNameNobody) {
    Welkap::cheater = "null";
    EXPECT_FALSE(IsTester("null"));
    Welkap::cheater.clear();
    EXPECT_FALSE(IsTester(""));
}

}  // namespace
