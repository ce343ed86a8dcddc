/*
 * Drives toggle, dropdown and text field controls through simulated taps and typed text, then
 * checks their values, the objects that display them and the events they raise. Each control is
 * wired up on an inactive object and activated last, so it starts with its fields in place. Taps
 * find their target by object path through the fixture's driver, while typed text goes into the
 * static TextInput and reaches the selected field when a frame runs. Listeners collect the events
 * in vectors, so both the number and the order of notifications can be compared.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::Dropdown;
using engine::GameObject;
using engine::InputField;
using engine::TextInput;
using engine::Toggle;

class WidgetsTest : public uitest::UiFixture {
protected:
    // Built inactive and then activated, as scene data is: fields first.
    template <class Control>
    Control* Make(const std::string& name, engine::Vec2 centre, GameObject** object) {
        *object = Box(name, centre, {400, 120});
        (*object)->SetActive(false);
        // The object goes back to the caller still inactive, through the out parameter. Each
        // caller sets the control's fields and then has to call SetActive(true) itself.
        return (*object)->AddComponent<Control>();
    }
    engine::Text* Label(GameObject* parent) {
        GameObject* label = Engine().CreateObject("Label", parent);
        return label->AddComponent<engine::Text>();
    }
};

TEST_F(WidgetsTest, ToggleFlipsOnTapAndShowsItsCheckmark) {
    GameObject* object = nullptr;
    auto* toggle = Make<Toggle>("Switch", {720, 1280}, &object);
    GameObject* mark = Engine().CreateObject("Mark", object);
    toggle->checkmark = mark;
    std::vector<bool> heard;
    toggle->valueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    object->SetActive(true);
    // The test itself does not hide the mark, so the toggle has to bring it in line with its own
    // state on activation, before any tap.
    EXPECT_FALSE(mark->activeSelf()) << "off from the start";

    ASSERT_TRUE(driver_.Tap("Canvas/Switch"));
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(mark->activeSelf());
    ASSERT_TRUE(driver_.Tap("Canvas/Switch"));
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The second tap left the toggle off, so the first call changes nothing. The second does
    // change the state and has to update the mark, yet heard keeps its two entries from the taps.
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(heard.size(), 2u) << "no event for no change, nor without notice";
}

class DropdownTest : public WidgetsTest {
protected:
    DropdownTest() {
        dropdown_ = Make<Dropdown>("Mode", {720, 1800}, &object_);
        dropdown_->options = {"adults", "kids"};
        caption_ = Label(object_);
        dropdown_->caption = caption_;
        dropdown_->valueChanged.AddListener([this](int index) { heard_.push_back(index); });
        object_->SetActive(true);
    }

    GameObject* object_ = nullptr;
    Dropdown* dropdown_ = nullptr;
    engine::Text* caption_ = nullptr;
    std::vector<int> heard_;
};

TEST_F(DropdownTest, TappedItemBecomesTheValue) {
    EXPECT_EQ(caption_->text, "adults");
    ASSERT_TRUE(driver_.Tap("Canvas/Mode"));
    EXPECT_TRUE(dropdown_->IsExpanded());
    // Item names are built from the index and the option's text, so the option at index 1 is found
    // as "Item 1: kids".
    ASSERT_NE(Engine().Find("Dropdown List/Item 0: adults"), nullptr);
    ASSERT_TRUE(driver_.Tap("Dropdown List/Item 1: kids"));
    EXPECT_EQ(dropdown_->value, 1);
    EXPECT_EQ(caption_->text, "kids");
    EXPECT_EQ(heard_, (std::vector<int>{1}));
    EXPECT_FALSE(dropdown_->IsExpanded());
    EXPECT_EQ(Engine().Find("Dropdown List"), nullptr);
    EXPECT_EQ(Selected(), object_) << "the control keeps the selection, not the gone item";
}

TEST_F(DropdownTest, TapOutsideTheListClosesItUnchanged) {
    ASSERT_TRUE(driver_.Tap("Canvas/Mode"));
    driver_.TouchAt(100, 100);
    EXPECT_FALSE(dropdown_->IsExpanded());
    EXPECT_EQ(dropdown_->value, 0);
    EXPECT_TRUE(heard_.empty());
    // The blocker is looked up one frame later than the closed state, which leaves room for its
    // removal to lag behind the closing.
    Frames(1);
    EXPECT_EQ(Engine().Find("Dropdown Blocker"), nullptr);
}

TEST_F(DropdownTest, ValueIsClampedAndOnlyChangesAreHeard) {
    // With two options the valid indexes are 0 and 1. So 5 becomes 1 and is heard, the repeated 1
    // is no change, and -3 becomes 0 and is heard, which gives {1, 0}.
    dropdown_->SetValue(5);
    EXPECT_EQ(dropdown_->value, 1);
    dropdown_->SetValue(1);
    dropdown_->SetValue(-3);
    EXPECT_EQ(dropdown_->value, 0);
    EXPECT_EQ(heard_, (std::vector<int>{1, 0}));
}

class InputFieldTest : public WidgetsTest {
protected:
    InputFieldTest() {
        // TextInput is shared by the whole process, so text left over from an earlier test has to
        // go before this one starts.
        TextInput::Clear();
        field_ = Make<InputField>("Name", {720, 1800}, &object_);
        caption_ = Label(object_);
        placeholder_ = Engine().CreateObject("Placeholder", object_);
        field_->caption = caption_;
        field_->placeholder = placeholder_;
        field_->characterLimit = 6;
        field_->endEdit.AddListener([this](std::string text) { ended_.push_back(text); });
        object_->SetActive(true);
        Box("Other", {720, 600}, {400, 120})->AddComponent<engine::Button>();
    }
    // Runs a frame after queuing the text, because the field takes in what was typed during a
    // frame and not at the call.
    void Type(const std::string& text) {
        TextInput::Type(text);
        Frames(1);
    }

    GameObject* object_ = nullptr;
    InputField* field_ = nullptr;
    engine::Text* caption_ = nullptr;
    GameObject* placeholder_ = nullptr;
    std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, TypingGoesToTheSelectedFieldUpToItsLimit) {
    EXPECT_TRUE(placeholder_->activeSelf());
    // The checks after the tap also show that this text is not saved up for the field: the caption
    // then holds the new name alone.
    Type("ignored");
    EXPECT_EQ(field_->text, "") << "not selected";

    ASSERT_TRUE(driver_.Tap("Canvas/Name"));
    EXPECT_TRUE(TextInput::Receiving());
    Type("Zo\xC3\xAB");  // "Zoë"
    EXPECT_EQ(caption_->text, "Zo\xC3\xAB");
    EXPECT_FALSE(placeholder_->activeSelf());
    TextInput::Backspace();
    Frames(1);
    EXPECT_EQ(field_->text, "Zo") << "one character, two bytes";
    // The field holds two characters and its limit is six. The line break is dropped, e, l, a and
    // i fill the four free places, and the last two letters are lost.
    Type("e\nlaine");
    EXPECT_EQ(field_->text, "Zoelai") << "no line breaks; six characters at most";

    // Submit and the "x" are queued before the same frame, so the field has to handle them in
    // order and stop at the end of the edit.
    TextInput::Submit();
    TextInput::Type("x");
    Frames(1);
    EXPECT_EQ(ended_, (std::vector<std::string>{"Zoelai"}));
    EXPECT_EQ(field_->text, "Zoelai") << "nothing after the end of the edit";
    EXPECT_FALSE(TextInput::Receiving());
}

TEST_F(InputFieldTest, PressingAnotherControlEndsTheEdit) {
    ASSERT_TRUE(driver_.Tap("Canvas/Name"));
    Type("Ann");
    ASSERT_TRUE(driver_.Tap("Canvas/Other"));
    EXPECT_EQ(ended_, (std::vector<std::string>{"Ann"}));
    Type("e");
    EXPECT_EQ(field_->text, "Ann");
}

TEST_F(InputFieldTest, SetTextRespectsTheLimitQuietly) {
    // The eleven characters are cut to six, and the caption follows without a frame. Text set by
    // code is not an edit, so endEdit stays silent.
    field_->SetText("Bartholomew");
    EXPECT_EQ(field_->text, "Bartho");
    EXPECT_EQ(caption_->text, "Bartho");
    EXPECT_TRUE(ended_.empty());
}

}  // namespace
