/*
 * Follows the ways out of the app, from the quit window's button to closing the window, and checks
 * that play time is added exactly once. The evidence comes from three places: the stored times,
 * the number of moves to the back, and the logged quit lines. Where the menu's settings exist,
 * leaving takes time, so tests run some seconds before they look.
 */
#include <gtest/gtest.h>

#include <optional>

#include "menu/MenuShell.h"
#include "menu/WindowClose.h"
#include "platform/services/Activity.h"

namespace {

using menutest::Entry;
using zintra::Welkap;

constexpr const char* kQuit = "Canvas/Quit Container/Panel/Buttons/Quit";

class QuittingTest : public menutest::MenuShell {
protected:
    QuittingTest() { Engine().SetActivity(&activity_); }

    void OpenQuitWindow() {
        Unfold();
        ASSERT_TRUE(Driver().Tap(Entry(5)));
        Seconds(1);
    }
    // Counts over the whole test, as the log is not cleared when a menu is opened again.
    int QuitLines() const {
        int count = 0;
        for (const auto& line : log_.debug) {
            count += line == "Application.Quit" ? 1 : 0;
        }
        return count;
    }

    engine::DesktopActivity activity_;
};

// The run's play time is stored and added to the total once, then the app
// moves to the back and finishes.
TEST_F(QuittingTest, TheQuitControlStoresThePlayTimeOnceAndLeaves) {
    for (const std::optional<int> total : {std::optional<int>{}, std::optional<int>{100}}) {
        SCOPED_TRACE(total ? "total stored" : "no total");
        // Static state from the first pass would carry over into the second, and so would the
        // total it stored.
        Welkap::quitting = false;
        store_.Delete("_PlayTimeTotal");
        if (total) {
            store_.SetInt("_PlayTimeTotal", *total);
        }
        OpenMenu();
        OpenQuitWindow();
        // The activity counts across both passes, so the test compares against the value before
        // the tap.
        const int movedBefore = activity_.movedToBack();
        ASSERT_TRUE(Driver().Tap(kQuit));
        Seconds(3);

        const int session = store_.GetInt("_sessionTime");
        EXPECT_GT(session, 0);
        EXPECT_EQ(store_.GetInt("_PlayTimeTotal"), total.value_or(0) + session);
        EXPECT_EQ(activity_.movedToBack(), movedBefore + 1);
        EXPECT_TRUE(Engine().QuitRequested());
    }
}

TEST_F(QuittingTest, ASecondQuitPressWhileQuittingIsIgnored) {
    OpenMenu();
    OpenQuitWindow();
    Settings().Quit();
    // Short enough that the second press falls within the running quit sequence.
    Seconds(0.1);
    Settings().Quit();
    Seconds(3);
    EXPECT_EQ(QuitLines(), 1);
    EXPECT_EQ(activity_.movedToBack(), 1);
    // No total was stored before, so adding the session twice would make the total double the
    // session.
    EXPECT_EQ(store_.GetInt("_PlayTimeTotal"), store_.GetInt("_sessionTime"));
}

TEST_F(QuittingTest, ClosingTheWindowInTheMenuRunsTheMenusQuit) {
    OpenMenu();
    Engine().SetCloseHandler(&zintra::QuitOnWindowClose);
    Engine().RequestClose();
    EXPECT_FALSE(Engine().QuitRequested()) << "the quit sequence runs first";
    Engine().RequestClose();
    Seconds(3);
    EXPECT_EQ(QuitLines(), 1);
    EXPECT_EQ(activity_.movedToBack(), 1);
    EXPECT_TRUE(Engine().QuitRequested());
    EXPECT_EQ(store_.GetInt("_PlayTimeTotal"), store_.GetInt("_sessionTime"));
}

// Without the menu's settings there is no quit sequence to run: the play
// time is stored once and the app finishes at once.
TEST_F(QuittingTest, ClosingTheWindowElsewhereStoresThePlayTimeOnceAndFinishes) {
    OpenMenu();
    Engine().Destroy(&Object("SettingsManager"));
    // Lets the removal take effect before the window is closed.
    Frames(1);
    store_.SetInt("_PlayTimeTotal", 50);
    Engine().SetCloseHandler(&zintra::QuitOnWindowClose);
    Engine().RequestClose();
    Engine().RequestClose();
    EXPECT_TRUE(Engine().QuitRequested());
    // Two close requests were made, yet 50 grows by one session only.
    EXPECT_EQ(store_.GetInt("_PlayTimeTotal"), 50 + store_.GetInt("_sessionTime"));
    EXPECT_EQ(QuitLines(), 0);
}

}  // namespace
