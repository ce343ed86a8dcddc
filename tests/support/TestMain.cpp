#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

// Every test starts from the same random seed, so a failure replays exactly.
class FixedSeed : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::Random::Seed(12345); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FixedSeed);
    return RUN_ALL_TESTS();
}
