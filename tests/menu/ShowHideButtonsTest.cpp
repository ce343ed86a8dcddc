/*
 * Builds a small menu by hand and checks how ShowHideButtons treats its buttons, its panel and the
 * language prompt. The stored "_Tutorial" value decides between first-run and later behaviour, and
 * the static Welkap fields decide who sees the debug buttons. Both are read from shared state, so
 * a test sets them before Build switches the panel on and the component starts.
 */
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/ShowHideButtons.h"
#include "platform/ui/Button.h"

namespace menutest {
namespace {

using zintra::Welkap;

// Canvas/SwipePanel/Panel Buttons/{Players, Help, Debug Buttons} and the
// language prompt, with ShowHideButtons on the panel.
class ShowHideButtonsTest : public MenuFixture {
protected:
    // The panel is created inactive and switched on last, so the component finds its three fields
    // filled when it first runs. Debug Buttons is not passed to it through any field and is left
    // out of buttonList.
    zintra::ShowHideButtons& Build() {
        engine::GameObject* canvas = Object("Canvas");
        panel_ = Inactive("SwipePanel", canvas);
        // An offset that is not zero, so that a move of the panel to the origin can be told from
        // no move at all.
        panel_->rect().position = {1000, 0, 0};
        engine::GameObject* buttons = Object("Panel Buttons", panel_);
        for (const char* name : {"Players", "Help"}) {
            buttons_.push_back(Object(name, buttons)->AddComponent<engine::Button>());
        }
        debug_ = Object("Debug Buttons", buttons);
        prompt_ = Object("Select Language", canvas);
        auto* shown = panel_->AddComponent<zintra::ShowHideButtons>();
        shown->swipePanel = panel_;
        shown->selectLanguage = prompt_;
        shown->buttonList = {buttons_[0], buttons_[1]};
        panel_->SetActive(true);
        return *shown;
    }

    bool AnyInteractable() const { return buttons_[0]->interactable || buttons_[1]->interactable; }

    engine::GameObject* panel_ = nullptr;
    engine::GameObject* debug_ = nullptr;
    engine::GameObject* prompt_ = nullptr;
    std::vector<engine::Button*> buttons_;
};

// No "_Tutorial" value is stored here, which is what makes this a first run; the panel goes from x
// = 1000 to 0.
TEST_F(ShowHideButtonsTest, TheFirstRunDisablesTheButtonsAndPutsThePanelOut) {
    Build();
    EXPECT_FALSE(AnyInteractable());
    EXPECT_EQ(panel_->rect().position, (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(prompt_->activeSelf());
}

// With "_Tutorial" stored, the panel must keep its x of 1000 and the buttons stay usable.
TEST_F(ShowHideButtonsTest, AfterTheFirstRunOnlyTheLanguagePromptGoes) {
    settings_.SetString("_Tutorial", "OK");
    Build();
    EXPECT_FALSE(prompt_->activeSelf());
    EXPECT_TRUE(buttons_[0]->interactable && buttons_[1]->interactable);
    EXPECT_EQ(panel_->rect().position.x, 1000);
}

// All buttons are enabled first, so the disabled state of the first one can only come from
// ShowButton.
TEST_F(ShowHideButtonsTest, ShowButtonLeavesOnlyThatButtonUsable) {
    zintra::ShowHideButtons& shown = Build();
    shown.ShowAllButtons();
    shown.ShowButton(&buttons_[1]->gameObject());
    EXPECT_FALSE(buttons_[0]->interactable);
    EXPECT_TRUE(buttons_[1]->interactable);
}

// One combination of the tester's name, the player's name and the cheat switch, with the
// visibility it must lead to.
struct TesterCase {
    std::string cheater;
    std::string player;
    bool canCheat;
    bool debugShown;
};

class DebugButtonsTest : public ShowHideButtonsTest,
                         public testing::WithParamInterface<TesterCase> {};

// The ordinary buttons become usable in each case; only the debug group depends on the parameters.
TEST_P(DebugButtonsTest, ShowAllButtonsShowsTheDebugButtonsOnlyToTheTester) {
    Player("adults", GetParam().player);
    Welkap::cheater = GetParam().cheater;
    Welkap::canCheat = GetParam().canCheat;
    zintra::ShowHideButtons& shown = Build();
    shown.ShowAllButtons();
    EXPECT_TRUE(buttons_[0]->interactable && buttons_[1]->interactable);
    EXPECT_EQ(debug_->activeSelf(), GetParam().debugShown);
}

// The debug buttons need canCheat and equal names: Ann with Ann passes, while Bob with Ann fails.
// The last row has equal names and canCheat set, yet must stay hidden, because "null" stands for
// no tester and must not match a player of that name.
INSTANTIATE_TEST_SUITE_P(Testers, DebugButtonsTest,
                         testing::Values(TesterCase{"Ann", "Ann", true, true},
                                         TesterCase{"Ann", "Ann", false, false},
                                         TesterCase{"Bob", "Ann", true, false},
                                         TesterCase{"null", "null", true, false}));

// No frame runs between adding the second component and the checks, so it must give way at once
// and leave the static instance pointing to the first.
TEST_F(ShowHideButtonsTest, ASecondInstanceDestroysItself) {
    Build();
    Object("Other")->AddComponent<zintra::ShowHideButtons>();
    EXPECT_TRUE(log_.HasDebug("Selfdestruct ShowHideButtons..."));
    EXPECT_EQ(zintra::ShowHideButtons::instance.Get(),
              panel_->GetComponent<zintra::ShowHideButtons>());
}

// The three markers are reset in different ways: the tutorial reads as empty, the consent becomes
// the text "false", and "_isEEA" is removed, which is why it is checked with Has.
TEST_F(ShowHideButtonsTest, MonkeyButtonResetsTheFirstRunMarkers) {
    settings_.SetString("_Tutorial", "OK");
    settings_.SetString("_PrivacyConsent", "true");
    settings_.SetString("_isEEA", "true");
    Build().MonkeyButton();
    EXPECT_EQ(settings_.GetString("_Tutorial"), "");
    EXPECT_EQ(settings_.GetString("_PrivacyConsent"), "false");
    EXPECT_FALSE(settings_.Has("_isEEA"));
}

}  // namespace
}  // namespace menutest
