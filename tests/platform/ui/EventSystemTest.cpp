/*
 * Tests how presses, moves and releases at canvas points become clicks, tints and a selection, and
 * which object a point hits. The tests build boxes under the fixture's canvas; those about touches
 * feed driver_ and step frames in between, because most reactions are read after a frame has run.
 * Clicks come back through listeners that append the button's name to clicks_, while the hit tests
 * ask TopmostCatcherAt directly. Creation order matters, since a box made later under the same
 * parent lies in front.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::Color32;
using engine::GameObject;
using engine::Vec2;

// The default button is 400 x 200 around this point, so it covers x 520 to 920 and y 1180 to 1380;
// kElsewhere lies outside it, over the bare canvas background.
constexpr Vec2 kButtonCentre{720, 1280};
constexpr Vec2 kElsewhere{200, 300};

class EventSystemTest : public uitest::UiFixture {
protected:
    Button* MakeButton(const std::string& name, Vec2 centre = kButtonCentre) {
        GameObject* object = Box(name, centre, {400, 200});
        auto* button = object->AddComponent<Button>();
        // The name is captured by value because the parameter is gone by the time a click fires.
        button->clicked.AddListener([this, name] { clicks_.push_back(name); });
        return button;
    }
    int Clicks() const { return static_cast<int>(clicks_.size()); }
    Color32 TintOf(const Button* button) const {
        // Relies on the Image that Box puts beside the Button.
        return button->gameObject().GetComponent<engine::Image>()->tint;
    }

    std::vector<std::string> clicks_;
};

struct TapCase {
    const char* name;
    Vec2 down;
    Vec2 up;
    bool interactable;
    int clicks;
};

class ButtonTapTest : public EventSystemTest, public testing::WithParamInterface<TapCase> {};

TEST_P(ButtonTapTest, FiresOnceOnReleaseInsideAfterAPressOnIt) {
    const TapCase& tap = GetParam();
    Button* button = MakeButton("Button");
    button->SetInteractable(tap.interactable);
    driver_.Press(tap.down);
    Frames(1);
    EXPECT_EQ(Clicks(), 0) << "a press alone never fires";
    // A frame passes between the move and the release, so the button has already seen the touch
    // leave or enter when the finger lifts.
    driver_.MoveTo(tap.up);
    Frames(1);
    driver_.Release(tap.up);
    // Several frames run after the release so that a click fired twice would show in the count.
    Frames(3);
    EXPECT_EQ(Clicks(), tap.clicks);
}

// {800, 1300} is 80 right of the centre and 20 above it, still inside the half size of 200 x 100,
// so lifting away from the press point does not cancel the click. The other rows each break one
// condition: release inside, press inside, interactable.
INSTANTIATE_TEST_SUITE_P(
    Taps, ButtonTapTest,
    testing::Values(TapCase{"ReleasedInside", kButtonCentre, {800, 1300}, true, 1},
                    TapCase{"ReleasedOutside", kButtonCentre, kElsewhere, true, 0},
                    TapCase{"PressBeganElsewhere", kElsewhere, kButtonCentre, true, 0},
                    TapCase{"Disabled", kButtonCentre, kButtonCentre, false, 0}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST_F(EventSystemTest, TintShowsPressedInsideAndDisabledAtOnce) {
    Button* button = MakeButton("Button");
    Frames(1);
    EXPECT_EQ(TintOf(button), button->normalColor);
    driver_.Press(kButtonCentre);
    Frames(1);
    EXPECT_EQ(TintOf(button), button->pressedColor);
    driver_.MoveTo(kElsewhere);
    Frames(1);
    EXPECT_EQ(TintOf(button), button->normalColor) << "held outside";
    driver_.MoveTo(kButtonCentre);
    Frames(1);
    EXPECT_EQ(TintOf(button), button->pressedColor) << "back inside";
    driver_.Release(kButtonCentre);
    Frames(1);
    EXPECT_EQ(TintOf(button), button->normalColor);

    button->SetInteractable(false);
    EXPECT_EQ(TintOf(button), (Color32{64, 64, 64, 255})) << "without waiting for a frame";
    auto* image = button->gameObject().GetComponent<engine::Image>();
    image->color = {254, 196, 48, 255};
    // Each channel is color times tint over 255, rounded: 254 * 64 / 255 = 63.75 gives 64, 196 *
    // 64 / 255 = 49.2 gives 49 and 48 * 64 / 255 = 12.05 gives 12.
    EXPECT_EQ(image->DrawnColor(), (Color32{64, 49, 12, 255})) << "the tint multiplies the colour";
    button->interactable = true;
    Frames(1);
    EXPECT_EQ(TintOf(button), button->normalColor) << "a direct write is tinted by the frame's end";
}

TEST_F(EventSystemTest, InputBlockerOnTopSwallowsTapsWhileActive) {
    MakeButton("Button");
    // Made after the button, the blocker is its later sibling and lies in front; an alpha of 0
    // hides it from sight but not from touches.
    GameObject* blocker = Box("InputBlocker", {720, 1280}, engine::kCanvasSize);
    blocker->GetComponent<engine::Image>()->color = {0, 0, 0, 0};

    // Tap returns true although nothing is clicked: the result tells that the path was found, not
    // that the button got the touch.
    ASSERT_TRUE(driver_.Tap("Canvas/Button"));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Selected(), nullptr);

    blocker->SetActive(false);
    ASSERT_TRUE(driver_.Tap("Canvas/Button"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(EventSystemTest, RaycastFollowsDrawOrder) {
    const GameObject& root = Engine().SceneRoot();
    GameObject* first = Box("First", {700, 1000}, {400, 400});
    // The centre is measured from First's bottom-left corner at (500, 800), which puts the child
    // at (700, 1000). It covers 650 to 750 across and 950 to 1050 up, so (600, 900) hits First
    // alone.
    GameObject* child = Box("Child", {200, 200}, {100, 100}, first);
    EXPECT_EQ(engine::TopmostCatcherAt(root, {700, 1000}), child) << "children over their parent";
    EXPECT_EQ(engine::TopmostCatcherAt(root, {600, 900}), first);

    GameObject* later = Box("Later", {700, 1000}, {50, 50});
    EXPECT_EQ(engine::TopmostCatcherAt(root, {700, 1000}), later)
        << "a later sibling over an earlier sibling's children";

    // From here the layers at this point are taken away from front to back, each by a different
    // means: catching switched off, image disabled, object deactivated.
    later->GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(engine::TopmostCatcherAt(root, {700, 1000}), child);
    child->GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_EQ(engine::TopmostCatcherAt(root, {700, 1000}), first) << "a hidden image lets through";
    first->SetActive(false);
    EXPECT_EQ(engine::TopmostCatcherAt(root, {700, 1000}), canvas_);

    // Later's own image still catches nothing, so a hit here can come only from the label, whose
    // anchors span its parent.
    GameObject* label = Engine().CreateObject("Label", later);
    label->AddComponent<engine::Text>()->raycastTarget = true;
    label->rect().anchorMin = {0, 0};
    label->rect().anchorMax = {1, 1};
    EXPECT_EQ(engine::TopmostCatcherAt(root, {700, 1000}), label) << "a text that asks to catch";
}

TEST_F(EventSystemTest, MaskClipsWhatLiesOutsideIt) {
    const GameObject& root = Engine().SceneRoot();
    GameObject* viewport = Box("Viewport", {720, 1280}, {400, 400});
    viewport->AddComponent<engine::Mask>();
    GameObject* item = Box("Item", {200, -100}, {100, 400}, viewport);  // half below the view
    EXPECT_EQ(engine::TopmostCatcherAt(root, {720, 1180}), item);
    // y 1030 is within the item's box but below the viewport's bottom edge at 1080.
    EXPECT_EQ(engine::TopmostCatcherAt(root, {720, 1030}), canvas_) << "outside the mask";
}

TEST_F(EventSystemTest, SelectionIsTheLastPressedControlUntilTheNextPress) {
    MakeButton("A", {400, 1280});
    Button* b = MakeButton("B", {1000, 1280});
    ASSERT_TRUE(driver_.Tap("Canvas/A"));
    Frames(5);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->name(), "A") << "still selected after the release";

    driver_.Press({1000, 1280});
    Frames(1);
    EXPECT_EQ(Selected(), &b->gameObject()) << "selected from the press on";
    driver_.Release({1000, 1280});
    Frames(1);

    b->SetInteractable(false);
    ASSERT_TRUE(driver_.Tap("Canvas/B"));
    EXPECT_EQ(Selected(), nullptr) << "a control that is not interactable is not selected";
    ASSERT_TRUE(driver_.Tap("Canvas/A"));
    driver_.TouchAt(kElsewhere.x, kElsewhere.y);
    EXPECT_EQ(Selected(), nullptr) << "a press on the background selects nothing";
}

TEST_F(EventSystemTest, HoldKeepsTheControlSelectedWhileTouched) {
    MakeButton("KidsLock");
    int framesHeld = 0;
    struct Watch : engine::Component {
        int* frames = nullptr;
        void OnFrame() override {
            GameObject* selected = engine::EventSystem::Current()->selected();
            // The selection outlasts the release, so the touch count is checked too; otherwise
            // frames after the hold would be counted.
            if (engine::Input::TouchCount() == 1 && selected && selected->name() == "KidsLock") {
                ++*frames;
            }
        }
    };
    // A local class cannot capture the counter, so it is handed a pointer to it before the first
    // frame runs.
    Engine().CreateObject("Watch")->AddComponent<Watch>()->frames = &framesHeld;
    Frames(1);
    ASSERT_TRUE(driver_.Hold("Canvas/KidsLock", 0.5));
    EXPECT_EQ(framesHeld, 31) << "30 frames held and the frame of the release";
}

TEST_F(EventSystemTest, ControlGoneBeforeTheReleaseIsNotClicked) {
    Button* button = MakeButton("Button");
    driver_.Press(kButtonCentre);
    Frames(1);
    button->gameObject().SetActive(false);  // its window closed under the finger
    driver_.Release(kButtonCentre);
    Frames(1);
    // Active again only after the release, the button must not fire late for the press it took
    // before it was hidden.
    button->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(EventSystemTest, TouchesWorkWhileTheGameIsPaused) {
    MakeButton("Button");
    // Game time stands still here, so the tap completes only if touch handling does not wait on
    // scaled time.
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(driver_.Tap("Canvas/Button"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(EventSystemTest, DriverReportsAMissingPath) {
    EXPECT_FALSE(driver_.Tap("Canvas/Nothing"));
    EXPECT_TRUE(log_.HasError("UiDriver: no active object at Canvas/Nothing"));
}

}  // namespace
