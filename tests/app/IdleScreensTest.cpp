/*
 * Measures how long the engine can go without drawing once a screen stops changing. The fixture
 * attaches an in-memory settings store, then loads the menu; two tests let a screen settle and
 * read the wait until the next frame, and the third counts the frames of an on-demand run and
 * compares the level clock with the time passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "challenge/HandleMaps.h"
#include "level/LevelManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace {

constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";

// The real scenes as the window runs them when frames come on demand.
class IdleScreensTest : public testsupport::EngineFixture {
protected:
    IdleScreensTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store_);
        // Stored before the load, so the menu scene already finds it.
        store_.SetString("_Tutorial", "OK");  // past the first run
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }

    engine::MemorySettingsStore store_;
};

constexpr int kAdultsIslands = 7;

// Settled screens wake only for the play time's store at its tenth second.
constexpr double kUntilTheTenthSecond = 6;

TEST_F(IdleScreensTest, TheMenuNeedsNoFrameOnceItHasSettled) {
    Seconds(3);
    const zintra::HandleMaps* map = zintra::HandleMaps::Instance();
    ASSERT_NE(map, nullptr);
    // A menu that laid out nothing would be idle too, so the map must be filled before the wait
    // means anything.
    ASSERT_EQ(map->activeLevels, kAdultsIslands) << "the adults map is laid out";
    EXPECT_NEAR(Engine().SecondsUntilFrameNeeded(), kUntilTheTenthSecond, 0.05);
}

TEST_F(IdleScreensTest, AStartPanelNeedsNoFrameOnceItHasSettled) {
    ASSERT_TRUE(zintra::StartChallenge("DEMO_01"));
    Seconds(3);
    ASSERT_NE(Engine().Find(kStartButton), nullptr);
    EXPECT_NEAR(Engine().SecondsUntilFrameNeeded(), kUntilTheTenthSecond, 0.05);
}

TEST_F(IdleScreensTest, ALevelWaitingForATapWakesForItsClockAloneAndKeepsTime) {
    ASSERT_TRUE(zintra::StartChallenge("DEMO_01"));
    engine::UiDriver driver(Engine(), [this] { Frames(1); });
    Seconds(1.5);
    ASSERT_TRUE(driver.Tap(kStartButton));
    Seconds(8);  // past the preview, the cards turned back
    const zintra::LevelManager* level = zintra::LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->levelStarted);
    const float before = level->levelTime;
    // The clock counts down, so the ten seconds below must fit in what is left, or the level would
    // time out during the measurement.
    ASSERT_GT(before, 12);

    const int frames = RunOnDemand(10);
    EXPECT_NEAR(level->levelTime, before - 10, 1) << "the level clock keeps to the wall clock";
    // At 60 frames a second the same ten seconds would take about 600.
    EXPECT_LE(frames, 20) << "a frame or two for each second the clock shows";
}

}  // namespace
