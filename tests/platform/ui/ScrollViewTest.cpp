/*
 * Tests how a finger, the mouse wheel and code move the content of a ScrollView, and when that
 * movement ends. Touches go through driver_ and wheel turns through TurnWheel; the outcome is read
 * from the content's position, the velocity and the valueChanged reports. Upward is positive, so y
 * runs from 0 with the top shown to 2000 with the bottom shown, and beyond that range the content
 * either resists and springs back or stops dead. Input takes effect when a frame runs, so frames
 * are stepped between input and check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/WakePlan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScreenMapping.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::ScrollView;
using engine::Vec2;

constexpr Vec2 kViewCentre{720, 1280};
// Canvas units the content travels for one wheel notch.
constexpr float kStep = 320;

// A 1000 x 1000 view at the canvas centre over content three views tall whose
// top edge starts at the view's top edge (content y = 0).
class ScrollViewTest : public uitest::UiFixture {
protected:
    ScrollViewTest() {
        view_ = Box("Scroll View", {720, 1280}, {1000, 1000});
        view_->AddComponent<engine::Mask>();
        content_ = Engine().CreateObject("Content", view_);
        engine::RectTransform& rect = content_->rect();
        // Anchor and pivot share the middle of the top edge, so position.y is how far the
        // content's top has moved above the view's top. The bottom edges meet at 3000 - 1000 =
        // 2000.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
        rect.size = {1000, 3000};
        content_->AddComponent<engine::Image>();
        scroll_ = view_->AddComponent<ScrollView>();
        scroll_->content = content_;
        // One frame passes before a test adds its listener, so any report from the first frame
        // stays out of its count.
        Frames(1);
    }

    Vec2 Position() const { return {content_->rect().position.x, content_->rect().position.y}; }

    // The wheel as the window reports it, in notches, at a canvas point.
    static void TurnWheel(Vec2 canvasPoint, Vec2 notches) {
        // Input takes window coordinates while the tests work in canvas ones, so the point goes
        // through the mapping in force at the time of the call.
        engine::Input::TurnWheel(notches, engine::ScreenMapping::Current().ToWindow(canvasPoint));
    }
    // A single number is a vertical turn: negative is towards the user and moves the content up.
    static void TurnWheel(Vec2 canvasPoint, float notches) { TurnWheel(canvasPoint, {0, notches}); }

    GameObject* view_ = nullptr;
    GameObject* content_ = nullptr;
    ScrollView* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAlongItsAxis) {
    driver_.Press({720, 1000});
    Frames(1);
    driver_.MoveTo({900, 1400});
    Frames(1);
    EXPECT_EQ(Position(), (Vec2{0, 400})) << "from the touch point on, vertical only";
    EXPECT_TRUE(scroll_->IsDragging());
    driver_.MoveTo({900, 1100});
    Frames(1);
    // Measured from the press point, not added to the last move: 1100 - 1000 = 100.
    EXPECT_EQ(Position(), (Vec2{0, 100}));
    driver_.Release({900, 1100});
    Frames(1);
    EXPECT_FALSE(scroll_->IsDragging());
}

TEST_F(ScrollViewTest, ContentGlidesOnAfterAFlingAndSlowsDown) {
    // 600 units in 0.1 seconds is about 6000 a second, so the check for more than 1000 leaves wide
    // room.
    driver_.Swipe({720, 900}, {720, 1500}, 0.1);
    const float releasedAt = Position().y;
    const float speed = scroll_->velocity().y;
    EXPECT_GT(speed, 1000) << "the finger's speed carries over";

    float previousSpeed = speed;
    float previousY = releasedAt;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_GT(Position().y, previousY) << "still moving at frame " << frame;
        EXPECT_LT(scroll_->velocity().y, previousSpeed) << "slowing at frame " << frame;
        previousY = Position().y;
        previousSpeed = scroll_->velocity().y;
    }
    Seconds(10);
    // Exact zero is required, so the decay has to end in a stop and not in an ever smaller speed.
    EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0})) << "comes to rest";
    const float restingY = Position().y;
    Frames(10);
    EXPECT_EQ(Position().y, restingY);
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItResistsAndSpringsBack) {
    driver_.Press({720, 1400});
    Frames(1);
    // The content is already at its top, so all 400 units of this pull go past the edge.
    driver_.MoveTo({720, 1000});
    Frames(1);
    EXPECT_LT(Position().y, 0) << "past the top edge";
    EXPECT_GT(Position().y, -400) << "less than the finger moved";
    driver_.Release({720, 1000});
    Frames(1);
    Seconds(1);
    EXPECT_NEAR(Position().y, 0, 0.1f) << "back within a fraction of a pixel";
    EXPECT_LT(std::abs(scroll_->velocity().y), 1);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtTheEdge) {
    scroll_->movementType = engine::ScrollMovement::Clamped;
    driver_.Swipe({720, 1400}, {720, 1000}, 0.1);
    EXPECT_EQ(Position().y, 0);
}

TEST_F(ScrollViewTest, VelocitySetByLogicMovesTheContentEvenWhenPaused) {
    // At scale 0 game time does not advance, so the glide has to run on unscaled time.
    engine::Time::SetTimeScale(0);
    scroll_->SetVelocity({0, 600});
    Frames(1);
    EXPECT_GT(Position().y, 0);
    scroll_->StopMovement();
    const float stopped = Position().y;
    Frames(5);
    EXPECT_EQ(Position().y, stopped);
}

TEST_F(ScrollViewTest, DisabledScrollViewIgnoresTheFingerAndStopsGliding) {
    scroll_->SetVelocity({0, 600});
    scroll_->SetEnabled(false);
    // No frame has run since the speed was set, so the content is still at 0 and the last check
    // covers both the glide and the swipe.
    EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0}));
    driver_.Swipe({720, 900}, {720, 1500}, 0.1);
    Frames(10);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll_->normalizedPosition().y, 1) << "top shown";
    // The range is 2000 and 1 means the top, so y = (1 - value) * 2000: 0 gives 2000 and 0.5 gives
    // 1000. The setter acts at once, without a frame.
    scroll_->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(Position().y, 2000) << "bottom shown";
    EXPECT_FLOAT_EQ(scroll_->normalizedPosition().y, 0);
    scroll_->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(Position().y, 1000);
}

TEST_F(ScrollViewTest, EveryMoveOfTheContentIsReportedOnce) {
    int reports = 0;
    scroll_->valueChanged.AddListener([&reports](Vec2) { ++reports; });
    Frames(3);
    EXPECT_EQ(reports, 0) << "nothing moved";
    content_->rect().position.y = 250;  // logic's own move
    Frames(1);
    EXPECT_EQ(reports, 1);
    Frames(3);
    EXPECT_EQ(reports, 1);

    // A listener that moves the content hears of its move in the next frame.
    scroll_->valueChanged.AddListener([this](Vec2) {
        // After the jump to 500 the condition no longer holds, so the listener sets off no further
        // moves.
        if (content_->rect().position.y == 250) {
            content_->rect().position.y = 500;
        }
    });
    // The content already stands at 250, and writing 250 again would be no change. Moving it off
    // by half a unit brings report 2; the return to 250 brings report 3, in which the listener
    // jumps to 500.
    content_->rect().position.y = 250.5f;
    Frames(1);
    content_->rect().position.y = 250;
    Frames(1);
    EXPECT_EQ(reports, 3);
    Frames(1);
    EXPECT_EQ(reports, 4) << "the listener's move";
    EXPECT_EQ(Position().y, 500);
}

TEST_F(ScrollViewTest, DragThatStartsOnAButtonScrollsInsteadOfClicking) {
    // The content's bottom-left corner is at canvas (220, -1220), so the node's centre lands on
    // (720, 1280), where the swipe starts.
    GameObject* node = Box("Node", {500, 2500}, {300, 300}, content_);
    int clicks = 0;
    node->AddComponent<engine::Button>()->clicked.AddListener([&clicks] { ++clicks; });
    driver_.Swipe({720, 1280}, {720, 1480}, 0.2);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Position().y, 150);
    // Ends the glide left by the swipe so that the tap meets content at rest.
    scroll_->StopMovement();

    ASSERT_TRUE(driver_.Tap("Canvas/Scroll View/Content/Node"));
    EXPECT_EQ(clicks, 1) << "a tap without travel still clicks";
}

TEST_F(ScrollViewTest, ATouchHoldsGlidingContent) {
    scroll_->SetVelocity({0, 800});
    driver_.Press({720, 1280});
    Frames(1);
    EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0}));
}

// The wheel.

struct WheelCase {
    const char* name;
    float startY;
    float notches;
    float viewScale;  // the view's own scale: the step stays in canvas units
    // In the content's own units, which differ from canvas units when the view is scaled.
    float endY;
};

class WheelStepTest : public ScrollViewTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(WheelStepTest, MovesTheContentByTheStepEasedOverAFewFrames) {
    const WheelCase& wheel = GetParam();
    view_->rect().scale = {wheel.viewScale, wheel.viewScale, 1};
    content_->rect().position.y = wheel.startY;
    // The start position gets its frame before the listener is added, so the move to startY is not
    // counted as a report.
    Frames(1);
    int reports = 0;
    scroll_->valueChanged.AddListener([&reports](Vec2) { ++reports; });

    TurnWheel(kViewCentre, wheel.notches);
    Frames(1);
    const float firstFrame = Position().y;
    EXPECT_GT(std::abs(firstFrame - wheel.startY), 0) << "moves at once";
    EXPECT_LT(std::abs(firstFrame - wheel.startY), std::abs(wheel.endY - wheel.startY))
        << "but not all the way in one frame";

    // The 1 is the frame already run above; with it, frames spans the same movement that reports
    // has counted.
    const int frames = 1 + RunOnDemand(2);
    EXPECT_NEAR(Position().y, wheel.endY, 0.01f);
    EXPECT_LT(frames, 30) << "done within half a second, then no frames are planned";
    EXPECT_EQ(reports, frames) << "one report a frame of change";
    EXPECT_EQ(Engine().SecondsUntilFrameNeeded(), engine::WakePlan::kNever);
}

// A notch of -1 from 0 ends at 320, 2 notches from 1000 at 360 and -0.25 from 1000 at 1080. Under
// a view scaled by 0.5 a content unit covers half a canvas unit, so one notch takes 640. These
// ends lie within 0 to 2000, so no edge interferes.
INSTANTIATE_TEST_SUITE_P(
    Notches, WheelStepTest,
    testing::Values(WheelCase{"TowardsTheUserShowsWhatLiesBelow", 0, -1, 1, kStep},
                    WheelCase{"AwayFromTheUserShowsWhatLiesAbove", 1000, 2, 1, 1000 - 2 * kStep},
                    WheelCase{"ATouchpadsFractionMovesItsShare", 1000, -0.25f, 1, 1000 + kStep / 4},
                    WheelCase{"UnderAHalvedViewTwiceTheContentsUnits", 0, -1, 0.5f, 2 * kStep}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, AWheelPastAnEdgeGoesLessThanAStepBeyondItAndSpringsBack) {
    float furthest = 0;
    TurnWheel(kViewCentre, 1);  // at the top, towards what is above it
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Keeps the lowest position seen, since the content may be on its way back, or home again,
        // by the last frame.
        furthest = std::min(furthest, Position().y);
    }
    EXPECT_LT(furthest, 0) << "gives a little";
    EXPECT_GT(furthest, -kStep);
    EXPECT_NEAR(Position().y, 0, 0.1f) << "and springs back inside";

    // 50 notches ask for 16000 units, which tests a limit on the overshoot itself and not just the
    // size of a step.
    TurnWheel(kViewCentre, 50);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        furthest = std::min(furthest, Position().y);
    }
    EXPECT_GT(furthest, -1000) << "never a whole view beyond the edge";
    Seconds(1);
    EXPECT_NEAR(Position().y, 0, 0.1f);
    EXPECT_EQ(Engine().SecondsUntilFrameNeeded(), engine::WakePlan::kNever) << "at rest";
}

TEST_F(ScrollViewTest, AClampedWheelStopsAtTheEdges) {
    scroll_->movementType = engine::ScrollMovement::Clamped;
    TurnWheel(kViewCentre, 1);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // Compared exactly and in each frame, so even a brief overshoot fails.
        ASSERT_EQ(Position().y, 0) << "frame " << frame;
    }
    // 20 notches ask for 6400 units, far more than the 2000 there are.
    TurnWheel(kViewCentre, -20);
    Seconds(1);
    EXPECT_NEAR(Position().y, 2000, 0.01f) << "the bottom shown";
}

TEST_F(ScrollViewTest, ADisabledScrollViewIgnoresTheWheel) {
    scroll_->SetEnabled(false);
    TurnWheel(kViewCentre, -1);
    Seconds(1);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, AWheelOutsideTheViewOrOverWhatCoversItDoesNothing) {
    // The view starts at x 220 and y 780, so this point is left of it and below it.
    TurnWheel({200, 200}, -1);
    Seconds(1);
    EXPECT_EQ(Position(), (Vec2{0, 0})) << "outside the view";
    // Made after the view under the same canvas, the window lies in front of it and its image
    // covers the point.
    Box("Window", kViewCentre, {600, 600});
    TurnWheel(kViewCentre, -1);
    Seconds(1);
    EXPECT_EQ(Position(), (Vec2{0, 0})) << "over a window in front of the view";
}

TEST_F(ScrollViewTest, AViewportThatCatchesNoTouchesStillTakesTheWheel) {
    // With both images passing touches through, the topmost catcher at the centre is the canvas
    // background, so the wheel cannot find its view by the touch raycast alone.
    view_->GetComponent<engine::Image>()->raycastTarget = false;
    content_->GetComponent<engine::Image>()->raycastTarget = false;
    TurnWheel(kViewCentre, -1);
    Seconds(1);
    EXPECT_NEAR(Position().y, kStep, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelLeavesContentAFingerDrags) {
    driver_.Press({720, 1000});
    Frames(1);
    driver_.MoveTo({720, 1400});
    Frames(1);
    // If the turn counted, the content would head for 400 + 320 = 720.
    TurnWheel(kViewCentre, -1);
    Frames(10);
    EXPECT_EQ(Position(), (Vec2{0, 400})) << "where the finger holds it";
}

// A row near the top of the content that scrolls sideways.
TEST_F(ScrollViewTest, EachTurnGoesToTheNearestScrollViewAlongItsAxis) {
    // 2800 above the content's bottom edge at -1220 is canvas y 1580, the height overRow points
    // at.
    GameObject* row = Box("Row", {500, 2800}, {1000, 300}, content_);
    row->AddComponent<engine::Mask>();
    // The strip is 3000 wide with its centre 1500 from the row's left edge, so the left edges meet
    // and 2000 units lie hidden to the right.
    GameObject* strip = Box("Strip", {1500, 150}, {3000, 300}, row);
    auto* sideways = row->AddComponent<ScrollView>();
    sideways->content = strip;
    sideways->horizontal = true;
    sideways->vertical = false;
    Frames(1);
    const Vec2 overRow{720, 1780 - 200};

    TurnWheel(overRow, {1, 0});
    Seconds(1);
    EXPECT_NEAR(strip->rect().position.x, 1500 - kStep, 0.01f) << "right shows what lies right";
    EXPECT_EQ(Position(), (Vec2{0, 0}));

    TurnWheel(overRow, -1);
    Seconds(1);
    EXPECT_NEAR(Position().y, kStep, 0.01f) << "up and down pass through to the outer view";
    EXPECT_NEAR(strip->rect().position.x, 1500 - kStep, 0.01f);
}

}  // namespace
