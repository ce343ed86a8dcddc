#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShippedChallenge.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {

using engine::GameObject;
using zintra::LevelManager;

// Where the layout and its direct children stand and how they are turned.
struct TablePose {
    float layoutRotation = 0;
    std::vector<engine::Vec3> positions;
    std::vector<float> rotations;
    friend bool operator==(const TablePose&, const TablePose&) = default;
};

TablePose PoseOf(const GameObject& layout) {
    TablePose pose{layout.rect().rotation, {}, {}};
    for (int i = 0; i < layout.ChildCount(); ++i) {
        pose.positions.push_back(layout.GetChild(i)->rect().position);
        pose.rotations.push_back(layout.GetChild(i)->rect().rotation);
    }
    return pose;
}

bool AnyCardFaceUp(const LevelManager& level) {
    for (const auto* card : level.gameObject().GetComponentsInChildren<zintra::CardController>()) {
        if (!card->isClosed) {
            return true;
        }
    }
    return false;
}

struct MovingLevel {
    const char* level;
    // Game time from the cards' closing to the first move.
    double secondsStill;
};

void PrintTo(const MovingLevel& moving, std::ostream* out) {
    *out << moving.level;
}

class PreviewMotionTest : public apptest::ShippedChallenge,
                          public testing::WithParamInterface<MovingLevel> {};

// The player memorises a still table: the cards move only once the preview has
// turned them face-down (a turning table 2 seconds later).
TEST_P(PreviewMotionTest, TheTableStandsStillUntilThePreviewHasEnded) {
    WriteChallenge("MOVING", GetParam().level);
    ASSERT_TRUE(StartFirstLevel("MOVING"));
    const LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    const GameObject& layout = *level->gameObject().GetChild(0);
    const TablePose still = PoseOf(layout);

    ASSERT_TRUE(RunUntil([&] { return AnyCardFaceUp(*level); }, 2)) << "the preview opens";
    ASSERT_TRUE(RunUntil([&] { return !AnyCardFaceUp(*level) || PoseOf(layout) != still; }, 10));
    ASSERT_FALSE(AnyCardFaceUp(*level))
        << "moved with the cards face-up, previewTime " << level->previewTime;
    const double closedAt = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return PoseOf(layout) != still; }, 3)) << "the table moves";
    // Within the frame or two that a physics step may fall behind.
    EXPECT_NEAR(engine::Time::GameTime() - closedAt, GetParam().secondsStill, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PreviewMotionTest,
                         testing::Values(MovingLevel{"DEMO_04 Level 3", 0},
                                         MovingLevel{"DEMO_04 Level 4", 2}),
                         [](const testing::TestParamInfo<MovingLevel>& info) {
                             return info.index == 0 ? "Moving" : "Rotating";
                         });

}  // namespace
