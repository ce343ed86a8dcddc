/*
 * Checks how the settings column unfolds, folds, and hands control to the window behind each of
 * its buttons. Most tests open the menu, unfold the column and then tap or call the settings
 * directly, reading three signs: the blocker, the buttons' interactable flags and the flag's tint.
 * Movement and windows need time, so the checks right after a tap see the state in between, and
 * those after some seconds see the final one.
 */
#include <gtest/gtest.h>

#include "menu/MenuShell.h"
#include "platform/ui/EventSystem.h"

namespace {

using menutest::Entry;
using menutest::kBlocker;
using menutest::kFoldArea;
using menutest::kIslandLabel;
using menutest::kPanel;
using menutest::kSettingsButton;
using zintra::Welkap;

constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kGrey{64, 64, 64, 255};
// In the order of the column's buttons, so one index serves for both a button and its window.
const char* const kWindows[] = {"Canvas/Accounts Container", "Canvas/Reset Container",
                                "Canvas/Language Container", "Canvas/Help Container",
                                "Canvas/About Container",    "Canvas/Quit Container"};

class SettingsColumnTest : public menutest::MenuShell {};

TEST_F(SettingsColumnTest, TheSettingsButtonUnfoldsTheColumnAndTheAreaBehindItFoldsIt) {
    OpenMenu();
    ASSERT_FALSE(Shown(kPanel));
    ASSERT_TRUE(Interactable(kSettingsButton));

    ASSERT_TRUE(Driver().Tap(kSettingsButton));
    // The tap has run only its own frames, so the column is still moving: panel and blocker show
    // together, and the island label is already gone.
    EXPECT_TRUE(Shown(kPanel)) << "unfolding";
    EXPECT_TRUE(Shown(kBlocker));
    EXPECT_FALSE(Shown(kIslandLabel));
    EXPECT_FALSE(Shown("Canvas/Button Player Info"));
    Seconds(2);
    EXPECT_FALSE(Shown(kBlocker)) << "unfolded";
    EXPECT_FALSE(Interactable(kSettingsButton));
    for (int index = 0; index < 6; ++index) {
        EXPECT_TRUE(Shown(Entry(index))) << index;
    }
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Debug Buttons"));

    ASSERT_TRUE(Driver().Tap(kFoldArea));
    EXPECT_TRUE(Shown(kBlocker)) << "folding";
    Seconds(2);
    EXPECT_FALSE(Shown(kPanel)) << "folded";
    EXPECT_FALSE(Shown(kBlocker));
    EXPECT_TRUE(Interactable(kSettingsButton));
    EXPECT_TRUE(Shown(kIslandLabel));
    EXPECT_TRUE(Shown("Canvas/Button Player Info"));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

// The area behind the column is there from the unfold's first frame; a tap on
// it then lets the unfold finish instead of folding a half-open column.
TEST_F(SettingsColumnTest, ATapBehindTheUnfoldingColumnLetsItFinish) {
    OpenMenu();
    ASSERT_TRUE(Driver().Tap(kSettingsButton));
    // Twenty frames in, the unfold is still running, as the blocker check confirms.
    Frames(20);
    ASSERT_TRUE(Shown(kBlocker));
    ASSERT_TRUE(Driver().Tap(kFoldArea));
    Seconds(2);
    EXPECT_TRUE(Shown(Entry(5)));
    EXPECT_FALSE(Shown(kBlocker));
    // The same tap now folds the column, because the unfold has ended.
    ASSERT_TRUE(Driver().Tap(kFoldArea));
    Seconds(2);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Interactable(kSettingsButton));
}

// Only the pressed button stays usable while its window is open; the flag
// stays white only for the language button.
TEST_F(SettingsColumnTest, ASettingsButtonDisablesTheOthersAndEnableButtonsGivesThemBack) {
    OpenMenu();
    Unfold();
    for (int window = 0; window < 6; ++window) {
        SCOPED_TRACE(window);
        Settings().HandleButtonPressed(window);
        EXPECT_TRUE(Shown(kBlocker));
        // Index 2 is the language button, whose flag keeps its colour while its own window is
        // open.
        EXPECT_EQ(FlagTint(), window == 2 ? kWhite : kGrey);
        for (int index = 0; index < 6; ++index) {
            EXPECT_EQ(Interactable(Entry(index)), index == window) << index;
        }
        Seconds(1);
        EXPECT_TRUE(Shown(kWindows[window]));

        Settings().EnableButtons();
        EXPECT_FALSE(Shown(kBlocker));
        EXPECT_EQ(FlagTint(), kWhite);
        for (int index = 0; index < 6; ++index) {
            EXPECT_TRUE(Interactable(Entry(index))) << index;
        }
        // Hidden by hand, so that the next index starts without a window left open.
        Object(kWindows[window]).SetActive(false);
    }
}

TEST_F(SettingsColumnTest, TheFirstRunLeavesOnlyTheLanguageButtonUsableWithItsWindowOpen) {
    // Nothing is tapped here: on a first run the menu unfolds the column and opens the language
    // window by itself.
    OpenMenu("adults", "Ann", /*firstRun=*/true);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown(kBlocker));
    EXPECT_FALSE(Interactable(kSettingsButton));
    EXPECT_FALSE(Shown(kIslandLabel));
    EXPECT_FALSE(Shown("Canvas/Button Player Info"));
    for (int index = 0; index < 6; ++index) {
        EXPECT_TRUE(Shown(Entry(index))) << index;
        EXPECT_EQ(Interactable(Entry(index)), index == 2) << index;
    }
    EXPECT_EQ(FlagTint(), kWhite);
    EXPECT_TRUE(Shown("Canvas/Language Container"));
}

// The developer panel is the tester's, while the server allows it; the text
// "null" names nobody, not even a player called "null".
TEST_F(SettingsColumnTest, DebugButtonsShowOnlyForTheNamedTesterWhileAllowed) {
    struct Case {
        const char* cheater;
        bool canCheat;
        const char* player;
        bool shown;
    };
    for (const Case& c : {Case{"Ann", true, "Ann", true}, Case{"Ann", false, "Ann", false},
                          Case{"Bo", true, "Ann", false}, Case{"null", true, "null", false}}) {
        SCOPED_TRACE(std::string(c.cheater) + " / " + c.player);
        OpenMenu("adults", c.player);
        // Set after the menu has loaded and before the column unfolds, so the first case passes
        // only if the values are read that late.
        Welkap::cheater = c.cheater;
        Welkap::canCheat = c.canCheat;
        Unfold();
        EXPECT_EQ(Shown(std::string(kPanel) + "/Debug Buttons"), c.shown);
    }
}

TEST_F(SettingsColumnTest, AButtonIndexWithoutAWindowIsAnErrorAndTheColumnStaysUsable) {
    OpenMenu();
    Unfold();
    // The two indices just outside the valid range of 0 to 5.
    for (const int window : {-1, 6}) {
        Settings().HandleButtonPressed(window);
        EXPECT_TRUE(log_.HasError("Settings button " + std::to_string(window)));
    }
    Frames(1);
    EXPECT_FALSE(Shown(kBlocker));
    EXPECT_EQ(FlagTint(), kWhite);
    // A real tap shows that the rejected indices left the buttons enabled.
    ASSERT_TRUE(Driver().Tap(Entry(4)));
    Seconds(1);
    EXPECT_TRUE(Shown("Canvas/About Container"));
}

TEST_F(SettingsColumnTest, TheQuitWindowsCancelClosesItAndGivesTheColumnBack) {
    OpenMenu();
    Unfold();
    ASSERT_TRUE(Driver().Tap(Entry(5)));
    Seconds(1);
    ASSERT_TRUE(Driver().Tap("Canvas/Quit Container/Panel/Buttons/Cancel"));
    Seconds(1);
    EXPECT_FALSE(Shown("Canvas/Quit Container"));
    EXPECT_FALSE(Shown(kBlocker));
    EXPECT_TRUE(Interactable(Entry(0)));
    // Opening the quit window and cancelling it must not start the quit sequence.
    EXPECT_FALSE(Welkap::quitting);
}

// A cancel that runs with nothing selected has no window to find: it says so
// and closes nothing.
TEST_F(SettingsColumnTest, CancelWithNothingSelectedClosesNothing) {
    OpenMenu();
    Unfold();
    ASSERT_TRUE(Driver().Tap(Entry(5)));
    Seconds(1);
    // The tap left a control selected, and Cancel starts from the selected control to find its
    // window.
    engine::EventSystem::Current()->SetSelected(nullptr);
    Settings().Cancel();
    // Gives a window that was closing by mistake the time to disappear, so that the checks below
    // would notice it.
    Seconds(1);
    EXPECT_TRUE(log_.HasError("Cancel: no control is selected"));
    EXPECT_TRUE(Shown("Canvas/Quit Container"));
    EXPECT_TRUE(Shown(kPanel));
}

TEST_F(SettingsColumnTest, TheDeveloperResetMarksTheFirstRunAndConsentToBeAskedAgain) {
    OpenMenu();
    // Consent starts as given, so the test sees the reset change it. The consent key stays with
    // the value "false", while the region key must be gone altogether, which is why that one is
    // checked with Has.
    store_.SetString("_PrivacyConsent", "true");
    store_.SetString("_isEEA", "true");
    Settings().MonkeyButton();
    EXPECT_EQ(store_.GetString("_Tutorial"), "");
    EXPECT_EQ(store_.GetString("_PrivacyConsent"), "false");
    EXPECT_FALSE(store_.Has("_isEEA"));
}

}  // namespace
