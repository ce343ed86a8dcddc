/*
 * Plays challenges in the real scenes, from the menu to the result or back to the menu, and checks
 * the loaded scene, the clock, the log and the player's records. StartChallenge takes a challenge
 * code and needs a frame before the scene changes, while StartChallengeNow needs none. Play comes
 * either from the bot, whose result line is read from captured standard output, or from taps on
 * the challenge's buttons. Records go by the challenge's alias, not its code, and are looked up
 * both in the live player and in the stored text.
 */
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "core/ZintraInfo.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace {

using testsupport::EngineFixture;

// The real menu and challenge scenes over the built assets, as the game runs them.
class ChallengePlayTest : public EngineFixture {
protected:
    ChallengePlayTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }

    zintra::ZintraInfo& Player() { return *zintra::ZintraInfo::instance; }
    // Searches the stored text for the alias exactly as it is written, including the space after
    // the colon. It tells that a record exists, not how many stars it has.
    bool StoredRecordHolds(const std::string& alias) {
        return store_.GetString("_Player1").find("\"alias\": \"" + alias + "\"") !=
               std::string::npos;
    }

    engine::MemorySettingsStore store_;
};

TEST_F(ChallengePlayTest, PerfectPlayStoresThreeStarsOnceTheResultShows) {
    ASSERT_TRUE(zintra::StartChallenge("BAT_05"));
    // The alias under which the challenge "BAT_05" is recorded and printed.
    const std::string node = "Bat Island - Chapter 5";
    Frames(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    EXPECT_FALSE(StoredRecordHolds(node))
        << "the start is saved before the record of this challenge exists";

    testing::internal::CaptureStdout();
    const int exitCode = zintra::Autoplay(Engine(), 0).Run(60 * 60 * 10);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(printed.find("result: challenge=" + node + " score="), std::string::npos) << printed;
    EXPECT_NE(printed.find("stars=3 success=100"), std::string::npos) << printed;
    // The live player and the stored text are checked separately, since the first can hold a
    // result that has not been saved yet.
    EXPECT_EQ(Player().GetChallengeStars(node), 3);
    EXPECT_TRUE(StoredRecordHolds(node))
        << "the result reaches the stored record without a return to the map";
    const auto* panel = Engine().Find("Canvas/Panel Challenge Completed");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetComponent<engine::Animation>()->IsPlaying())
        << "the run ends on the panel opened whole, as its last frame shows it";
}

TEST_F(ChallengePlayTest, MissesLowerSuccessAndStars) {
    ASSERT_TRUE(zintra::StartChallenge("BAT_06"));
    testing::internal::CaptureStdout();
    // The second argument is the number of misses the bot makes on each level, so two levels give
    // the two misses in the result line.
    zintra::Autoplay(Engine(), 1).Run(60 * 60 * 10);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Two levels of five pairs, one miss each: 10 / 12 = 83.3 %.
    EXPECT_NE(printed.find("stars=2 success=83 hits=10 misses=2"), std::string::npos) << printed;
}

TEST_F(ChallengePlayTest, PausingFreezesTheClockAndLeavingDropsTheUnstarredRecord) {
    ASSERT_TRUE(zintra::StartChallenge("BAT_05"));
    const std::string node = "Bat Island - Chapter 5";
    engine::UiDriver driver(Engine(), [this] { Frames(1); });
    // Leaves time for the scene change, so that the start button exists when it is tapped.
    Seconds(1.5);
    ASSERT_TRUE(driver.Tap("Canvas/Panel Main/Panel Buttons/Start Button"));
    Seconds(10);
    ASSERT_TRUE(driver.Tap("Canvas/Panel Main/Panel Buttons/Pause Button"));
    Seconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Taken only once the time scale is seen to be 0, so the pause has fully taken hold and the
    // later comparison can be exact.
    const double gameTime = engine::Time::GameTime();
    // Frames go on running during these seconds although game time does not, which is also why the
    // pause and leave windows can still open and answer taps.
    Seconds(5);
    EXPECT_EQ(engine::Time::GameTime(), gameTime) << "the clock stands still while paused";
    // The record is there during play, so its absence at the end shows that leaving removed it.
    EXPECT_TRUE(Player().GetAliasData(node));

    ASSERT_TRUE(driver.Tap("Canvas/Pause Window/Panel/Leave"));
    Seconds(1);
    ASSERT_TRUE(driver.Tap("Canvas/Leave Window/Panel/Yes"));
    Seconds(1.5);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
    // The time scale is not tied to one scene, so leaving has to undo the pause or the menu would
    // stand still as well.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Player().GetAliasData(node)) << "a record without stars is dropped on leaving";
}

// A challenge whose only level cannot be dealt (8 cards in threes), from the
// test fixtures over the built assets.
class BrokenChallengeTest : public EngineFixture {
protected:
    // The second folder adds the challenge "BROKEN_01" to the built assets.
    BrokenChallengeTest() : EngineFixture({ZINTRA_BUILT_ASSETS, ZINTRA_TEST_FIXTURES "/app"}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }
    engine::MemorySettingsStore store_;
};

TEST_F(BrokenChallengeTest, AnInvalidLevelIsUnplayableButPauseAndLeaveStillWork) {
    ASSERT_TRUE(zintra::StartChallenge("BROKEN_01"));
    engine::UiDriver driver(Engine(), [this] { Frames(1); });
    Seconds(1.5);
    // Eight cards make two groups of three and leave two over. The error is logged while the scene
    // sets itself up, before the start button is pressed.
    EXPECT_TRUE(log_.HasError("Total Cards NOT VALID for ClassicZintra Match3"));
    // The button still takes the tap with no cards dealt, and the pause and leave steps below then
    // run as in a playable challenge.
    ASSERT_TRUE(driver.Tap("Canvas/Panel Main/Panel Buttons/Start Button"));
    Seconds(6);
    ASSERT_TRUE(driver.Tap("Canvas/Panel Main/Panel Buttons/Pause Button"));
    Seconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(driver.Tap("Canvas/Pause Window/Panel/Leave"));
    Seconds(1);
    ASSERT_TRUE(driver.Tap("Canvas/Leave Window/Panel/Yes"));
    Seconds(1.5);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
}

// The command line's start: the menu's first frame never runs nor shows.
TEST_F(ChallengePlayTest, StartingNowBuildsTheChallengeBeforeAnyFrame) {
    ASSERT_TRUE(zintra::StartChallengeNow("BAT_05"));
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    // A handle turns empty when its object is destroyed. Finding "Canvas" again by path could not
    // tell this canvas from the one a second load would create.
    const engine::Handle<engine::GameObject> canvas(Engine().Find("Canvas"));
    ASSERT_TRUE(canvas);
    Frames(1);
    EXPECT_TRUE(canvas) << "no second load at the frame's end";
    EXPECT_EQ(Player().GetChallengeVisits("Bat Island - Chapter 5"), 1);
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(ChallengePlayTest, AMissingChallengeReturnsToTheMenu) {
    // The start is accepted even for an unknown code; the missing template is only noticed in the
    // frames that follow, which lead back to the menu.
    ASSERT_TRUE(zintra::StartChallenge("NO_SUCH_CHALLENGE"));
    Frames(3);
    // The message may come as a debug line or as an error; either will do, as long as the errors
    // do not exceed one.
    EXPECT_TRUE(log_.HasDebug("NO_SUCH_CHALLENGE not found in Resources -> Return to Menu...") ||
                log_.HasError("NO_SUCH_CHALLENGE not found in Resources -> Return to Menu..."));
    EXPECT_LE(log_.errors.size(), 1u) << "the missing template is reported once";
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
}

}  // namespace
