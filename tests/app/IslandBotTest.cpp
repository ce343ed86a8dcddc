#include <gtest/gtest.h>

#include <string>

#include "app/Autoplay.h"
#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "core/ZintraInfo.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"
#include "support/IslandList.h"

namespace {

// Longer than the slowest challenge takes the bot.
constexpr long long kMostFramesPerChallenge = 60LL * 60 * 20;

class IslandBotTest : public testsupport::EngineFixture {
protected:
    IslandBotTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store_);
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }
    ~IslandBotTest() override { engine_.reset(); }

    // The stars of the result line the bot prints, or -1 without one.
    int PlayForStars(const std::string& templateName) {
        if (!zintra::StartChallenge(templateName)) {
            return -1;
        }
        Frames(1);
        testing::internal::CaptureStdout();
        zintra::Autoplay(Engine(), 0).Run(kMostFramesPerChallenge);
        const std::string printed = testing::internal::GetCapturedStdout();
        const auto stars = printed.find(" stars=");
        return stars == std::string::npos ? -1 : printed[stars + 7] - '0';
    }

    engine::MemorySettingsStore store_;
};

// The bot, with a perfect memory, wins every challenge of both modes with
// three stars: every table fits its time and its second-star score.
TEST_F(IslandBotTest, PerfectMemoryWinsEveryChallengeWithThreeStars) {
    const auto nodes = testsupport::BuiltIslandNodes();
    ASSERT_FALSE(nodes.empty());
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.name);
        zintra::ZintraInfo::instance->gameMode = node.mode;
        EXPECT_EQ(PlayForStars(node.templateName), 3) << node.templateName;
    }
}

}  // namespace
