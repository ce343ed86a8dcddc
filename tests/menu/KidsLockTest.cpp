/*
 * Drives the parental lock with raw finger events and frames of a fixed length, and checks when a
 * hold unfolds the settings column. Set-up opens the message and shortens the delay; the tests
 * then place fingers by control path, step frames, and read both the held time and whether the
 * panel is shown. Input state carries over from frame to frame, so a finger put down stays down
 * until it is lifted.
 */
#include <gtest/gtest.h>

#include "menu/KidsLock.h"
#include "menu/MenuShell.h"
#include "platform/Input.h"
#include "platform/ui/ScreenMapping.h"

namespace {

using menutest::kPanel;

constexpr const char* kMessage = "Canvas/Kids Lock Container";
constexpr const char* kLock = "Canvas/Kids Lock Container/Panel/KidsLock";
constexpr const char* kElsewhere = "Canvas/Kids Lock Container/Panel/Title";
// Frames of an eighth of a second against a hold of half a second: the held
// time is exact, so a hold of exactly `delay` can be told from a longer one.
constexpr double kFrame = 0.125;
constexpr float kDelay = 0.5F;
// 0.5 / 0.125 = 4 frames reach the delay exactly, and the fifth is the first one past it.
constexpr int kFramesToDelay = 4;

// A kids player's menu with the parental lock message open.
class KidsLockTest : public menutest::MenuShell {
protected:
    void SetUp() override {
        OpenMenu("kids");
        ASSERT_TRUE(Driver().Tap(menutest::kSettingsButton));
        Seconds(1);
        ASSERT_TRUE(Shown(kMessage));
        ASSERT_FALSE(Shown(kPanel)) << "kids mode only shows the message";
        // Set after the menu has loaded, so that it replaces the delay the scene brings along.
        Lock().delay = kDelay;
    }

public:
    // Gestures of the table below reach these.

    zintra::KidsLock& Lock() { return *Object(kMessage).GetComponent<zintra::KidsLock>(); }
    // Converts the control's centre into window coordinates, which the input calls take. The path
    // must lead to a control that has a centre, as the result is dereferenced.
    engine::Vec2 At(const char* path) {
        return engine::ScreenMapping::Current().ToWindow(*Driver().CentreOf(path));
    }
    void Down(int finger, const char* path) { engine::Input::PointerDown(finger, At(path)); }
    void Move(int finger, const char* path) { engine::Input::PointerMove(finger, At(path)); }
    void Up(int finger, const char* path) { engine::Input::PointerUp(finger, At(path)); }
    // Runs frames of exactly kFrame, so the held time is a sum of eighths without rounding error.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine().RunFrame(kFrame);
        }
    }
    bool Unfolded() { return Shown(kPanel); }
};

TEST_F(KidsLockTest, AHoldOpensTheColumnOnTheFirstFramePastTheDelayNotAtIt) {
    Down(0, kLock);
    Step(kFramesToDelay);
    EXPECT_FLOAT_EQ(Lock().timeElapsed, kDelay);
    EXPECT_FALSE(Unfolded()) << "a hold of exactly the delay";
    Step(1);
    EXPECT_TRUE(Unfolded());
    EXPECT_EQ(Lock().timeElapsed, 0);
    Up(0, kLock);
    Step(2);
    EXPECT_TRUE(Shown(kMessage)) << "the message waits for its close control";
}

TEST_F(KidsLockTest, AShortPressCountsNothingOnceLifted) {
    Down(0, kLock);
    Step(kFramesToDelay - 1);
    Up(0, kLock);
    Step(1);
    EXPECT_EQ(Lock().timeElapsed, 0);
    Step(kFramesToDelay * 2);
    EXPECT_FALSE(Unfolded());
}

TEST_F(KidsLockTest, ASecondFingerStartsTheCountAgain) {
    Down(0, kLock);
    Step(kFramesToDelay - 1);
    Down(1, kElsewhere);
    Step(1);
    EXPECT_EQ(Lock().timeElapsed, 0);
    Up(1, kElsewhere);
    // Three frames before and three after the second finger would pass the delay if added up;
    // counted afresh they reach 0.375 at most.
    Step(kFramesToDelay - 1);
    EXPECT_FALSE(Unfolded());
}

// The lock stays selected after a tap; only a finger that went down on it,
// and stays over it, holds it.
TEST_F(KidsLockTest, OnlyAFingerThatWentDownOnTheLockAndStaysOnItHoldsIt) {
    struct Case {
        const char* name;
        void (*gesture)(KidsLockTest&);
    };
    const Case cases[] = {
        {"tap the lock, then hold elsewhere",
         [](KidsLockTest& t) {
             t.Down(0, kLock);
             t.Step(1);
             t.Up(0, kLock);
             t.Step(1);
             t.Down(0, kElsewhere);
         }},
        {"down elsewhere, slide onto the lock",
         [](KidsLockTest& t) {
             t.Down(0, kElsewhere);
             t.Step(1);
             t.Move(0, kLock);
         }},
        {"down on the lock, slide off and back",
         [](KidsLockTest& t) {
             t.Down(0, kLock);
             t.Step(1);
             t.Move(0, kElsewhere);
             t.Step(1);
             t.Move(0, kLock);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.gesture(*this);
        // Twelve frames are 1.5 seconds, three times the delay, so a gesture that counted as a
        // hold would have unfolded the column by now.
        Step(kFramesToDelay * 3);
        EXPECT_FALSE(Unfolded());
        EXPECT_EQ(Lock().timeElapsed, 0);
        // Lifts the finger the gesture left down, so that the next case begins with a new press.
        Up(0, kLock);
        Step(1);
    }
}

TEST_F(KidsLockTest, AHoldWhileTheColumnIsOutChangesNothing) {
    // Unfolds the column without a hold; the two seconds let the movement end before the finger
    // goes down.
    Settings().OpenSettingsKidsLock();
    Seconds(2);
    ASSERT_TRUE(Unfolded());
    Down(0, kLock);
    Step(kFramesToDelay + 1);
    EXPECT_EQ(Lock().timeElapsed, 0);
    EXPECT_TRUE(Unfolded());
    // The blocker shows while the column moves, so its absence means the hold started no second
    // unfold.
    EXPECT_FALSE(Shown(menutest::kBlocker));
}

TEST_F(KidsLockTest, TheCloseControlClosesTheMessage) {
    ASSERT_TRUE(Driver().Tap("Canvas/Kids Lock Container/Panel/Close"));
    Seconds(1);
    EXPECT_FALSE(Shown(kMessage));
    ASSERT_TRUE(Driver().Tap(menutest::kSettingsButton));
    Seconds(1);
    EXPECT_TRUE(Shown(kMessage));
}

}  // namespace
