/*
 * Checks how arrow keys, Space, Enter and Escape move a focus over buttons and tap them. Scripted
 * keys go into the engine's input, frames run so that the engine acts on them, and the outcome is
 * read from the event system's focus and from the lists that each button's click listener fills. A
 * key is seen by the frame after it, so keys and frames have to alternate, which Press takes care
 * of.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Vec2;

// Three buttons in the top row, two below, a little off a straight line as
// laid-out tables are, and a window that may cover them with buttons of its own.
class KeyboardFocusTest : public uitest::UiFixture {
protected:
    // At 300 high, A, B and C overlap almost fully although their centres differ by up to 15, so
    // they count as one row and the reading order is A, B, C, D, E.
    KeyboardFocusTest() {
        MakeButton("A", {300, 2000});
        MakeButton("B", {720, 2010});
        MakeButton("C", {1140, 1995});
        MakeButton("D", {400, 1500});
        MakeButton("E", {1000, 1500});
    }

    // The listener keeps its own copy of the name and notes the touch count during the click,
    // which shows whether a key press arrived as a touch.
    Button* MakeButton(const std::string& name, Vec2 centre, GameObject* parent = nullptr) {
        auto* button = Box(name, centre, {300, 300}, parent)->AddComponent<Button>();
        button->clicked.AddListener([this, name] {
            clicks_.push_back(name);
            touchesAtClick_.push_back(Input::TouchCount());
        });
        return button;
    }

    // A full-canvas window with an OK and a Cancel button.
    GameObject* OpenWindow() {
        // The window's bottom-left corner falls on the canvas's, 720 - 1440 / 2 = 0 and 1280 -
        // 2560 / 2 = 0, so points inside it read as canvas points.
        GameObject* window = Box("Window", {720, 1280}, {1440, 2560});
        MakeButton("OK", {500, 800}, window);
        MakeButton("Cancel", {940, 800}, window)->takesEscape = true;
        Frames(1);
        return window;
    }

    // Three frames after each key leave time for a tap to begin, click and end before the next
    // key.
    void Press(const std::vector<Key>& keys) {
        for (const Key key : keys) {
            Input::PressKey(key);
            Frames(3);
        }
    }

    std::string Focused() const {
        const GameObject* focused = engine::EventSystem::Current()->focused();
        return focused != nullptr ? focused->name() : "";
    }

    std::vector<std::string> clicks_;
    std::vector<int> touchesAtClick_;
};

struct StepCase {
    const char* name;
    std::vector<Key> keys;
    const char* focused;
};

class KeyboardStepTest : public KeyboardFocusTest, public testing::WithParamInterface<StepCase> {};

TEST_P(KeyboardStepTest, ArrowsMoveInReadingOrderAndBetweenRows) {
    Press(GetParam().keys);
    EXPECT_EQ(Focused(), GetParam().focused);
    EXPECT_TRUE(clicks_.empty()) << "moving presses nothing";
}

// Cases start without a focus, so the first arrow only lands on A. Right, Right, Down goes A, B,
// E: from B's 720, E's centre is 280 away and D's 320. The case names become test names, so they
// must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Steps, KeyboardStepTest,
    testing::Values(
        StepCase{"FirstArrowTakesTheFirst", {Key::Down}, "A"},
        StepCase{"RightAlongTheRow", {Key::Right, Key::Right}, "B"},
        StepCase{"RightIntoTheNextRow", {Key::Right, Key::Right, Key::Right, Key::Right}, "D"},
        StepCase{"LeftWrapsToTheLast", {Key::Right, Key::Left}, "E"},
        StepCase{"DownToTheNearestBelow", {Key::Right, Key::Right, Key::Down}, "E"},
        StepCase{"UpToTheNearestAbove", {Key::Right, Key::Left, Key::Up}, "C"},
        StepCase{"NothingAboveTheTopRow", {Key::Right, Key::Right, Key::Up}, "B"}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(KeyboardFocusTest, SpaceAndEnterTapTheFocusedControlAsOneTouch) {
    Press({Key::Right, Key::Space, Key::Right, Key::Enter});
    EXPECT_EQ(clicks_, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(touchesAtClick_, (std::vector<int>{1, 1}));
    EXPECT_EQ(Selected()->name(), "B") << "selected as a tapped control is";
}

TEST_F(KeyboardFocusTest, AnOpenWindowTakesTheFocusAndEscapeTapsItsWayBack) {
    Press({Key::Right, Key::Right});
    GameObject* window = OpenWindow();
    EXPECT_EQ(Focused(), "") << "the covered button lost the focus";
    // Three steps over two buttons: OK, Cancel, and round to OK again.
    Press({Key::Right, Key::Right, Key::Right});
    EXPECT_EQ(Focused(), "OK") << "only the window's buttons are reachable";

    Press({Key::Escape});
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Cancel"}));
    // The click listener only records, so Cancel leaves the window open and the test hides it by
    // hand.
    window->SetActive(false);
    Frames(1);
    Press({Key::Escape});
    EXPECT_EQ(clicks_.size(), 1u) << "nothing under the window takes Escape";
}

TEST_F(KeyboardFocusTest, AControlOutOfReachKeepsTheFocusUnseenAndTheArrowsStepOnFromIt) {
    Button* a = Engine().Find("Canvas/A")->GetComponent<Button>();
    Button* b = Engine().Find("Canvas/B")->GetComponent<Button>();
    a->SetInteractable(false);
    Press({Key::Right});
    EXPECT_EQ(Focused(), "B") << "what cannot be tapped is skipped";

    b->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(Focused(), "");
    Press({Key::Space});
    EXPECT_TRUE(clicks_.empty());
    b->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(Focused(), "B") << "back in reach, back in sight";

    b->SetInteractable(false);
    Press({Key::Right});
    EXPECT_EQ(Focused(), "C") << "on from B, not from the start";
}

// With no height, Flat shares no row with D and E above it. The first Left lands on A, the second
// wraps to Flat, and the third steps back to E.
TEST_F(KeyboardFocusTest, AFlatControlIsARowOfItsOwn) {
    Box("Flat", {720, 1000}, {300, 0})->AddComponent<Button>();
    Press({Key::Left, Key::Left});
    EXPECT_EQ(Focused(), "Flat") << "last in reading order";
    Press({Key::Left});
    EXPECT_EQ(Focused(), "E");
}

// Both keys wait for one frame, which sees them in the order pressed; the frame after sees none.
TEST_F(KeyboardFocusTest, KeysScriptedBeforeAFrameAreSeenByIt) {
    Input::PressKey(Key::Left);
    Input::PressKey(Key::M);
    EXPECT_TRUE(Input::AwaitsFrame());
    Frames(1);
    EXPECT_EQ(Input::KeysPressed(), (std::vector<Key>{Key::Left, Key::M}));
    Frames(1);
    EXPECT_TRUE(Input::KeysPressed().empty());
}

}  // namespace
