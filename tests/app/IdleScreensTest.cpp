#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "level/LevelManager.h"
#include "platform/WakePlan.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kPeriod = 1.0 / 60.0;
constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";

// The real scenes as the window runs them when frames come on demand.
class IdleScreensTest : public testsupport::EngineFixture {
protected:
    IdleScreensTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store_);
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }

    // Sleeps until the engine needs a frame (a frame's period at the least),
    // hands the sleep beyond one period over as idle time, and runs the frame;
    // returns the frames run in that much real time.
    int RunOnDemand(double seconds) {
        int frames = 0;
        for (double passed = 0; passed < seconds;) {
            const double slept = std::max(Engine().SecondsUntilFrameNeeded(), kPeriod);
            if (passed + slept > seconds) {
                Engine().PassIdleTime(seconds - passed);
                break;
            }
            Engine().PassIdleTime(slept - kPeriod);
            Engine().RunFrame(kPeriod);
            passed += slept;
            ++frames;
        }
        return frames;
    }

    engine::MemorySettingsStore store_;
};

TEST_F(IdleScreensTest, TheMenuNeedsNoFrameOnceItHasSettled) {
    Seconds(3);
    EXPECT_EQ(Engine().SecondsUntilFrameNeeded(), engine::WakePlan::kNever);
}

TEST_F(IdleScreensTest, AStartPanelNeedsNoFrameOnceItHasSettled) {
    ASSERT_TRUE(zintra::StartChallenge("DEMO_01"));
    Seconds(3);
    ASSERT_NE(Engine().Find(kStartButton), nullptr);
    EXPECT_EQ(Engine().SecondsUntilFrameNeeded(), engine::WakePlan::kNever);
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
    ASSERT_GT(before, 12);

    const int frames = RunOnDemand(10);
    EXPECT_NEAR(level->levelTime, before - 10, 1) << "the level clock keeps to the wall clock";
    EXPECT_LE(frames, 20) << "a frame or two for each second the clock shows";
}

}  // namespace
