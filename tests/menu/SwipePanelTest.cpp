/*
 * Checks the swipe gestures, the sliding panel and the ways to quit or cancel. Build sets up a
 * small hierarchy with a SwipeManager and a SwipeDetector; Gesture feeds pointer events into the
 * engine's input, the detector turns them into a Direction, and the manager acts on that in the
 * following frame. Screen size and activity are set in the fixture's constructor, before any
 * component exists, because the detector takes its thresholds from the screen.
 */
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/SwipeDetector.h"
#include "menu/SwipeManager.h"
#include "platform/animation/Animation.h"
#include "platform/services/Activity.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"

namespace menutest {
namespace {

using engine::Input;
using engine::Vec2;
using zintra::SwipeDirection;
using zintra::Welkap;

// Counts the calls by which the game leaves the screen, so a test can tell one quit from two.
class CountingActivity : public engine::Activity {
public:
    void MoveTaskToBack(bool /*nonRoot*/) override { ++movedToBack; }
    void Finish() override { ++finished; }
    int movedToBack = 0;
    int finished = 0;
};

// Canvas/Panel Main/Scroll View, Canvas/SwipePanel (SwipeManager) and the
// detector, on a 1080 x 1920 screen.
class SwipePanelTest : public MenuFixture {
protected:
    SwipePanelTest() {
        Input::SetScreenSize({1080, 1920});
        Engine().SetActivity(&activity_);
    }

    // The mode is set before the components are created. Without the main panel scroll_ stays
    // null, so only tests that keep the default may use it.
    void Build(const std::string& mode = "adults", bool withMainPanel = true) {
        Player(mode);
        engine::GameObject* canvas = Object("Canvas");
        if (withMainPanel) {
            engine::GameObject* main = Object("Panel Main", canvas);
            main->AddComponent<engine::Animation>();
            scroll_ = Object("Scroll View", main)->AddComponent<engine::ScrollView>();
        }
        engine::GameObject* panel = Object("SwipePanel", canvas);
        panel->AddComponent<engine::Animation>();
        manager_ = panel->AddComponent<zintra::SwipeManager>();
        detector_ = Object("Swipe Detector")->AddComponent<zintra::SwipeDetector>();
    }

    // A one-finger gesture: down in one frame, up in the next.
    void Gesture(Vec2 from, Vec2 to) {
        Input::PointerDown(0, from);
        Frames(1);
        Input::PointerUp(0, to);
        Frames(1);
    }

    bool PanelAnimating() const {
        return manager_->gameObject().GetComponent<engine::Animation>()->IsPlaying();
    }

    CountingActivity activity_;
    engine::ScrollView* scroll_ = nullptr;
    zintra::SwipeManager* manager_ = nullptr;
    zintra::SwipeDetector* detector_ = nullptr;
};

// 1080 / 3 = 360 and 1920 / 6 = 320.
TEST_F(SwipePanelTest, ThresholdsAreAThirdOfTheWidthAndASixthOfTheHeight) {
    Build();
    EXPECT_FLOAT_EQ(detector_->swipeResistanceX, 360);
    EXPECT_FLOAT_EQ(detector_->swipeResistanceY, 320);
}

// The start and end of one gesture in screen pixels, with y growing upwards, and the flags it must
// set.
struct GestureCase {
    Vec2 from;
    Vec2 to;
    SwipeDirection expected;
};

class GestureTest : public SwipePanelTest, public testing::WithParamInterface<GestureCase> {};

// The direction is read right after the release frame, since the next frame clears it.
TEST_P(GestureTest, DistancesBeyondTheThresholdsSetTheFlags) {
    Build();
    Gesture(GetParam().from, GetParam().to);
    EXPECT_EQ(detector_->Direction, GetParam().expected);
}

// Each axis is judged alone against 360 and 320. The first row moves 400 right and 100 up, so only
// Right is set; the second moves 400 both ways and sets both flags. The third moves 360, which
// equals the limit. The last moves 20 right and 400 down, so only Down is set.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    testing::Values(GestureCase{{100, 500}, {500, 600}, SwipeDirection::Right},
                    GestureCase{{100, 500}, {500, 900}, SwipeDirection::RightUp},
                    // Exactly the threshold is not beyond it.
                    GestureCase{{100, 500}, {460, 500}, SwipeDirection::None},
                    GestureCase{{600, 500}, {100, 450}, SwipeDirection::Left},
                    GestureCase{{100, 900}, {120, 500}, SwipeDirection::Down}));

// In a single frame the manager must see the flag and the detector must clear it again. If the
// clearing came first, the swipe would be lost; if it never came, the swipe would repeat.
TEST_F(SwipePanelTest, ARightSwipeBringsThePanelInAndItsFlagsLastOnePass) {
    Build();
    // The list is set scrolling so that the stop caused by the swipe can be seen.
    scroll_->SetVelocity({0, 800});
    Gesture({100, 500}, {500, 600});
    EXPECT_FALSE(manager_->visiblePanel);
    Frames(1);
    EXPECT_EQ(detector_->Direction, SwipeDirection::None);
    EXPECT_TRUE(manager_->visiblePanel);
    EXPECT_TRUE(manager_->swipeDetected);
    EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0}));
    EXPECT_EQ(manager_->gameObject().GetComponent<engine::Animation>()->CurrentClip(),
              "SlidePanelIn");
    // Long enough for the slide to end; the panel must stay in although the flags are long
    // cleared.
    Seconds(2);
    EXPECT_TRUE(manager_->visiblePanel);
}

// RightUp is a direction of its own for the manager and does not count as a right swipe.
TEST_F(SwipePanelTest, ADiagonalSwipeDoesNotBringThePanelIn) {
    Build();
    Gesture({100, 500}, {500, 900});
    Frames(2);
    EXPECT_FALSE(manager_->visiblePanel);
}

TEST_F(SwipePanelTest, InKidsModeARightSwipeDoesNothingButALeftSwipeTakesThePanelOut) {
    Build("kids");
    Gesture({100, 500}, {500, 600});
    Frames(2);
    EXPECT_FALSE(manager_->visiblePanel);
    // Kids mode blocks only the swipe, so the panel is brought in by a direct call to give the
    // left swipe something to take out.
    manager_->SlidePanelIn();
    Seconds(1);
    Gesture({600, 500}, {100, 500});
    Seconds(1);
    EXPECT_FALSE(manager_->visiblePanel);
    EXPECT_FALSE(manager_->swipeDetected);
}

// The flag is set as usual, but with the panel already out no animation may start.
TEST_F(SwipePanelTest, ALeftSwipeWhileThePanelIsOutDoesNothing) {
    Build();
    Gesture({600, 500}, {100, 500});
    Frames(1);
    EXPECT_FALSE(PanelAnimating());
    EXPECT_FALSE(manager_->visiblePanel);
}

// The gesture is long enough to count as a right swipe, so only the finger count can be what stops
// it.
TEST_F(SwipePanelTest, WithTwoFingersNeededOneFingerNeverSwipes) {
    Build();
    detector_->fingerCount = 2;
    Gesture({100, 500}, {500, 600});
    EXPECT_EQ(detector_->Direction, SwipeDirection::None);
    Frames(1);
    EXPECT_FALSE(manager_->visiblePanel);
}

// The session's 30 is added to the stored 100 once, giving 130; a second addition would give 160.
// The activity counters likewise show that the repeated call starts no second exit.
TEST_F(SwipePanelTest, QuitStoresThePlayTimeOnceAndLeavesWithoutDelay) {
    Build();
    Welkap::sessionTime = 30;
    settings_.SetInt("_PlayTimeTotal", 100);
    manager_->Quit();
    manager_->Quit();
    Seconds(2);
    EXPECT_EQ(settings_.GetInt("_sessionTime"), 30);
    EXPECT_EQ(settings_.GetInt("_PlayTimeTotal"), 130);
    EXPECT_EQ(activity_.movedToBack, 1);
    EXPECT_EQ(activity_.finished, 1);
    EXPECT_TRUE(log_.HasDebug("Application.Quit"));
    EXPECT_FALSE(manager_->visiblePanel);
}

// Both lookups fail and are logged, and the later steps must cope without a list to stop or a main
// panel to animate.
TEST_F(SwipePanelTest, WithoutTheMainPanelItLogsAndStillSlidesAndQuits) {
    Build("adults", false);
    EXPECT_TRUE(log_.HasError("Panel Main not found in Hierarchy..."));
    EXPECT_TRUE(log_.HasError("scrollerContent not found in Hierarchy..."));
    Gesture({100, 500}, {500, 600});
    Frames(1);
    EXPECT_TRUE(manager_->visiblePanel);
    manager_->Quit();
    Seconds(2);
    EXPECT_EQ(activity_.finished, 1);
}

TEST_F(SwipePanelTest, CancelClosesTheWindowThreeLevelsAboveTheSelectedControl) {
    Build();
    auto* events = Object("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* window = Object("Quit Window", &manager_->gameObject());
    window->AddComponent<engine::Animation>();
    // The parents of Cancel are Buttons, Panel and Quit Window in that order, so the third step up
    // is the window to close.
    engine::GameObject* cancel = Object("Cancel", Object("Buttons", Object("Panel", window)));
    events->SetSelected(cancel);
    manager_->Cancel();
    Seconds(1);
    EXPECT_FALSE(window->activeSelf());
    // The manager's own object is the window's parent; one step too many would close it instead.
    EXPECT_TRUE(manager_->gameObject().activeSelf());
}

// An event system exists but has no selection, so there is no control to climb from; the call must
// log this and change nothing.
TEST_F(SwipePanelTest, CancelWithNothingSelectedClosesNothing) {
    Build();
    Object("EventSystem")->AddComponent<engine::EventSystem>();
    manager_->Cancel();
    Seconds(1);
    EXPECT_TRUE(manager_->gameObject().activeSelf());
    EXPECT_TRUE(log_.HasError("Cancel: no selected control"));
}

}  // namespace
}  // namespace menutest
