#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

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
        store_.SetString("_Tutorial", "OK");  // past the first run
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

// Under the sanitizers every third chapter of an island (its first and last
// among them) is enough to walk its code paths; the release suite plays all.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kChapterStride = 3;
#else
constexpr std::size_t kChapterStride = 1;
#endif

std::vector<std::string> IslandNames() {
    std::vector<std::string> names;
    for (const auto& node : testsupport::BuiltIslandNodes()) {
        if (names.empty() || names.back() != node.island) {
            names.push_back(node.island);
        }
    }
    return names;
}

class IslandBotPlayTest : public IslandBotTest, public testing::WithParamInterface<std::string> {};

// The bot, with a perfect memory, wins every challenge of both modes with
// three stars: every table fits its time and its second-star score.
TEST_P(IslandBotPlayTest, PerfectMemoryWinsEveryChallengeWithThreeStars) {
    std::vector<testsupport::IslandNode> island;
    for (const auto& node : testsupport::BuiltIslandNodes()) {
        if (node.island == GetParam()) {
            island.push_back(node);
        }
    }
    ASSERT_FALSE(island.empty());
    for (std::size_t chapter = 0; chapter < island.size(); ++chapter) {
        if (chapter % kChapterStride != 0 && chapter + 1 != island.size()) {
            continue;
        }
        const auto& node = island[chapter];
        SCOPED_TRACE(node.name);
        zintra::ZintraInfo::instance->gameMode = node.mode;
        EXPECT_EQ(PlayForStars(node.templateName), 3) << node.templateName;
    }
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandBotPlayTest, testing::ValuesIn(IslandNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

}  // namespace
