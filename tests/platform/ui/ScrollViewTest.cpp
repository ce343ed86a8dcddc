#include <gtest/gtest.h>

#include <cmath>

#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::ScrollView;
using engine::Vec2;

// A 1000 x 1000 view at the canvas centre over content three views tall whose
// top edge starts at the view's top edge (content y = 0).
class ScrollViewTest : public uitest::UiFixture {
protected:
    ScrollViewTest() {
        view_ = Box("Scroll View", {720, 1280}, {1000, 1000});
        view_->AddComponent<engine::Mask>();
        content_ = Engine().CreateObject("Content", view_);
        engine::RectTransform& rect = content_->rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
        rect.size = {1000, 3000};
        content_->AddComponent<engine::Image>();
        scroll_ = view_->AddComponent<ScrollView>();
        scroll_->content = content_;
        Frames(1);
    }

    Vec2 Position() const { return {content_->rect().position.x, content_->rect().position.y}; }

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
    EXPECT_EQ(Position(), (Vec2{0, 100}));
    driver_.Release({900, 1100});
    Frames(1);
    EXPECT_FALSE(scroll_->IsDragging());
}

TEST_F(ScrollViewTest, ContentGlidesOnAfterAFlingAndSlowsDown) {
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
    EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0})) << "comes to rest";
    const float restingY = Position().y;
    Frames(10);
    EXPECT_EQ(Position().y, restingY);
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItResistsAndSpringsBack) {
    driver_.Press({720, 1400});
    Frames(1);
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
    EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0}));
    driver_.Swipe({720, 900}, {720, 1500}, 0.1);
    Frames(10);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll_->normalizedPosition().y, 1) << "top shown";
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
        if (content_->rect().position.y == 250) {
            content_->rect().position.y = 500;
        }
    });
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
    GameObject* node = Box("Node", {500, 2500}, {300, 300}, content_);
    int clicks = 0;
    node->AddComponent<engine::Button>()->clicked.AddListener([&clicks] { ++clicks; });
    driver_.Swipe({720, 1280}, {720, 1480}, 0.2);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Position().y, 150);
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

}  // namespace
