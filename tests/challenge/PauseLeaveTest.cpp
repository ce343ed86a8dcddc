/*
 * Plays a challenge level far enough to have its clock running, then opens the pause or leave
 * window over it and checks what happens to time, to the loaded scene and to the player's record.
 * Play() brings the level up, and Pause() and Leave() look their window components up by path at
 * each call. The checks sit on both sides of short delays, so the order and length of the
 * Seconds() calls matter.
 */
#include <gtest/gtest.h>

#include "challenge/ChallengeScene.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "level/PauseManager.h"
#include "level/WindowLeave.h"
#include "platform/Time.h"

namespace {

using challengetest::ChallengeScene;
using engine::Time;
using zintra::PauseManager;
using zintra::Welkap;
using zintra::WindowLeave;
using zintra::ZintraInfo;

constexpr const char* kAlias = "Bat Island - Chapter 7";

class PauseLeaveTest : public ChallengeScene {
protected:
    // A level in play, its clock running.
    void Play() {
        LoadChallenge("ONE_LEVEL");
        Seconds(1.1);
        PressStart();
        Seconds(3);
        ASSERT_TRUE(Level().levelStarted);
    }

    PauseManager& Pause() {
        return *Object("Canvas/Pause Window/Panel").GetComponent<PauseManager>();
    }
    WindowLeave& Leave() { return *Object("Canvas/Leave Window").GetComponent<WindowLeave>(); }
};

TEST_F(PauseLeaveTest, PausingFreezesTheClockOnceThePanelIsOpen) {
    Play();
    Object("Canvas/Pause Window").SetActive(true);
    Seconds(0.2);
    EXPECT_EQ(Time::TimeScale(), 1) << "time runs while the panel opens";
    Seconds(0.2);
    EXPECT_EQ(Time::TimeScale(), 0);

    // The five seconds run with a time scale of 0, so an unchanged level time shows that the clock
    // follows scaled time.
    const float frozenAt = Level().levelTime;
    Seconds(5);
    EXPECT_FLOAT_EQ(Level().levelTime, frozenAt);
    EXPECT_TRUE(IsActive("Canvas/Pause Window"));

    Pause().ResumeGame();
    EXPECT_EQ(Time::TimeScale(), 1);
    Seconds(0.7);
    EXPECT_FALSE(IsActive("Canvas/Pause Window"));
    Seconds(2);
    // The level time counts down, so a smaller value proves the clock resumed.
    EXPECT_LT(Level().levelTime, frozenAt);
}

TEST_F(PauseLeaveTest, APauseWindowClosedWithoutResumingLetsTimeRunAgain) {
    Play();
    Object("Canvas/Pause Window").SetActive(true);
    Seconds(0.5);
    ASSERT_EQ(Time::TimeScale(), 0);
    Object("Canvas/Pause Window").SetActive(false);
    // No frame runs between hiding the window and this check, so the scale must be restored within
    // SetActive(false) itself.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(PauseLeaveTest, CancellingClosesTheLeaveWindowAndPlayGoesOn) {
    Play();
    Object("Canvas/Leave Window").SetActive(true);
    Seconds(0.5);
    Leave().Cancel();
    Seconds(0.2);
    EXPECT_TRUE(IsActive("Canvas/Leave Window"));
    Seconds(0.5);
    EXPECT_FALSE(IsActive("Canvas/Leave Window"));
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    EXPECT_TRUE(Level().levelStarted);
}

struct LeaveCase {
    int stars;
    bool recordKept;
};

TEST_F(PauseLeaveTest, LeavingDropsOnlyARecordWithoutStars) {
    const LeaveCase cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.stars));
        ZintraInfo& info = StartPlayer("ONE_LEVEL");
        info.SetChallengeStars(c.stars);
        ASSERT_TRUE(Engine().LoadSceneNow("Challenge"));
        Frames(1);
        // Both the flag in memory and its stored copy start out true; otherwise the later checks
        // for false could pass without LoadMenu() clearing anything.
        Welkap::lastChallenge = true;
        settings.SetString("_lastChallenge", "true");

        Object("Canvas/Leave Window").SetActive(true);
        Leave().LoadMenu();
        Seconds(0.2);
        EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
        Seconds(0.1);
        EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
        EXPECT_FALSE(Welkap::lastChallenge);
        EXPECT_EQ(settings.GetString("_lastChallenge"), "false");
        EXPECT_EQ(info.GetAliasData(kAlias), c.recordKept);

        // The player object outlives the change to the menu scene, so it is destroyed by hand
        // before the next case starts its own player. The info reference must not be used after
        // this.
        Engine().Destroy(&info.gameObject());
        Frames(1);
    }
}

}  // namespace
