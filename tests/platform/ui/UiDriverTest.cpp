/*
 * Tests that the driver scrolls a control into view before touching it, and what happens when no
 * scrolling can help. AddNode places a button in tall content, a gesture addresses it by path, and
 * the tests compare the content's position, the button's place on the canvas, clicks_ and
 * reports_. The reports are counted only after a first frame has run, so they cover what the test
 * itself causes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::ScrollView;
using engine::Vec2;

constexpr const char* kNodePath = "Canvas/Scroll View/Content/Node";

// A masked 1000 x 1000 view at the canvas centre (canvas y 780 to 1780) over
// content six views tall, its top edge at the view's (content y = 0).
class UiDriverTest : public uitest::UiFixture {
protected:
    UiDriverTest() {
        GameObject* view = Box("Scroll View", {720, 1280}, {1000, 1000});
        view->AddComponent<engine::Mask>();
        content_ = Engine().CreateObject("Content", view);
        engine::RectTransform& rect = content_->rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
        rect.size = {1000, 6000};
        content_->AddComponent<engine::Image>();
        scroll_ = view->AddComponent<ScrollView>();
        scroll_->content = content_;
        Frames(1);
        scroll_->valueChanged.AddListener([this](Vec2) { ++reports_; });
    }

    // A button whose centre is that far above the content's bottom edge.
    void AddNode(float heightInContent) {
        // The content's bottom edge starts at canvas y 1780 - 6000 = -4220, so a node at height
        // 3000 starts at -1220, far below the view.
        GameObject* node = Box("Node", {500, heightInContent}, {200, 200}, content_);
        node->AddComponent<engine::Button>()->clicked.AddListener([this] { ++clicks_; });
        Frames(1);
    }

    float ContentY() const { return content_->rect().position.y; }

    GameObject* content_ = nullptr;
    ScrollView* scroll_ = nullptr;
    int clicks_ = 0;
    int reports_ = 0;
};

struct ScrollIntoViewCase {
    const char* name;
    float nodeHeight;  // above the content's bottom edge
    bool scrollingEnabled;
    bool hold;
    float contentY;  // after the gesture
    float nodeCanvasY;
    int reports;
};

class ScrollIntoViewTest : public UiDriverTest,
                           public testing::WithParamInterface<ScrollIntoViewCase> {};

TEST_P(ScrollIntoViewTest, TheDriverScrollsAsAPlayerWouldThenTouchesOnce) {
    const ScrollIntoViewCase& c = GetParam();
    AddNode(c.nodeHeight);
    // Set before the gesture: the driver moves the content of a disabled view too, but then no
    // report arrives.
    scroll_->SetEnabled(c.scrollingEnabled);
    const bool found = c.hold ? driver_.Hold(kNodePath, 0.5) : driver_.Tap(kNodePath);
    ASSERT_TRUE(found);
    EXPECT_EQ(clicks_, 1);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f);
    EXPECT_NEAR(driver_.CentreOf(kNodePath)->y, c.nodeCanvasY, 0.01f);
    EXPECT_EQ(reports_, c.reports);

    scroll_->SetEnabled(true);
    // Half a second is enough for a glide or a spring to show.
    Frames(30);
    EXPECT_NEAR(ContentY(), c.contentY, 0.01f) << "within the edges: nothing springs back";
    EXPECT_EQ(clicks_, 1);
}

// The node's canvas y is -4220 + height + content y. Height 3000 needs 2500 to reach the middle at
// 1280; height 300 would need 5200, but the range ends at 5000, which leaves it at 1080. Height
// 5040 starts at 820 with its lower part below the view's edge at 780, so it moves by 460, while
// 5500 starts at 1280 and stays.
INSTANTIATE_TEST_SUITE_P(
    Nodes, ScrollIntoViewTest,
    testing::Values(
        // The bottom edge shown is as near as the content's edges allow.
        ScrollIntoViewCase{"FarDownToTheBottomEdge", 300, true, false, 5000, 1080, 1},
        ScrollIntoViewCase{"MidwayToTheMiddle", 3000, true, false, 2500, 1280, 1},
        ScrollIntoViewCase{"MidwayWhileScrollingIsDisabled", 3000, false, false, 2500, 1280, 0},
        ScrollIntoViewCase{"HeldMidway", 3000, true, true, 2500, 1280, 1},
        ScrollIntoViewCase{"InViewButTooNearTheEdge", 5040, true, false, 460, 1280, 1},
        ScrollIntoViewCase{"AlreadyInViewStays", 5500, true, false, 0, 1280, 0}),
    [](const testing::TestParamInfo<ScrollIntoViewCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(UiDriverTest, CentreOfTellsWhereTheObjectIsNowWithoutScrolling) {
    AddNode(300);
    EXPECT_NEAR(driver_.CentreOf(kNodePath)->y, 1780 - 6000 + 300, 0.01f);
    // Gives a scroll started by the query a frame in which to show.
    Frames(1);
    EXPECT_EQ(ContentY(), 0);
}

TEST_F(UiDriverTest, AControlMaskedOffOutsideAnyScrollViewStaysUntappable) {
    GameObject* window = Box("Window", {720, 300}, {400, 400});
    window->AddComponent<engine::Mask>();
    // The centre is at canvas y 100 + 700 = 800, above the window's top edge at 500, so the mask
    // cuts off the whole button.
    Box("Hidden", {200, 700}, {200, 200}, window)
        ->AddComponent<engine::Button>()
        ->clicked.AddListener([this] { ++clicks_; });
    Frames(1);
    // The path leads to an active object, so the tap reports success even though no click follows.
    EXPECT_TRUE(driver_.Tap("Canvas/Window/Hidden"));
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(ContentY(), 0);
}

}  // namespace
