/*
 * Drives the help window through a book of pages and checks what it shows, enables and stores.
 * Build() assembles the window by hand while it is inactive, Open() activates it and runs a frame,
 * and the tests then call the window's own paging and closing methods. Settings and the region
 * flag are read by the window, so each test sets them before opening. The setting _Tutorial
 * separates the first run from later ones: until it holds OK, the close button stays hidden before
 * the last page.
 */
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/ZintraHints.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

using zintra::Welkap;

constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kGrey{64, 64, 64, 255};

// Canvas/Help Container with pages whose headers carry the given names, eight
// bottom buttons (entry 4 with its flag), previous, next and close, and the
// EEA window beside it. The window opens on Open().
class HelpWindowTest : public MenuFixture {
protected:
    HelpWindowTest() { settings_.SetString("_ZintraVersionString", "1.4.2"); }

    // Must run before Open() and the helpers below, which use the pointers it fills. Passing false
    // for images leaves that list empty while headers and texts are complete.
    zintra::ZintraHints& Build(const std::vector<std::string>& headerNames, bool images = true) {
        engine::GameObject* canvas = Object("Canvas");
        eea_ = Inactive("EEA Container", canvas);
        window_ = Inactive("Help Container", canvas);
        window_->AddComponent<engine::Animation>();
        hints_ = window_->AddComponent<zintra::ZintraHints>();
        engine::GameObject* panel = Object("Panel", window_);
        hints_->buttonLeft = Control("Previous", panel);
        hints_->buttonRight = Control("Next", panel);
        hints_->buttonClose = Control("Close", panel);
        hints_->windowEEA = eea_;
        engine::GameObject* row = Object("Bottom Buttons", panel);
        for (int i = 0; i < 8; ++i) {
            engine::Button* button = Control("Button " + std::to_string(i), row);
            button->gameObject().AddComponent<engine::Animation>();
            hints_->buttonList.emplace_back(button);
        }
        // Added after the loop because Bottom(4) looks the button up in buttonList. FlagColor()
        // expects the flag to be the first child of that button.
        Object("Flag", &Bottom(4).gameObject())->AddComponent<engine::Image>();
        for (const std::string& name : headerNames) {
            // Headers, hints and images are parallel lists: the same index in each belongs to the
            // same page.
            hints_->headers.emplace_back(Object(name, panel)->AddComponent<engine::Text>());
            hints_->hints.emplace_back(Object(name + " Text", panel)->AddComponent<engine::Text>());
            if (images) {
                hints_->images.emplace_back(Object(name + " Image", panel));
            }
        }
        return *hints_;
    }

    engine::Button* Control(const std::string& name, engine::GameObject* parent) {
        return Object(name, parent)->AddComponent<engine::Button>();
    }

    void Open() {
        window_->SetActive(true);
        // The frame gives the window its chance to start up before a test looks at it.
        Frames(1);
    }

    engine::Button& Bottom(int index) const { return *hints_->buttonList.at(index).Get(); }
    engine::Color32 FlagColor() const {
        return Bottom(4).gameObject().GetChild(0)->GetComponent<engine::Image>()->color;
    }
    bool Animating(const engine::Button& button) const {
        return button.gameObject().GetComponent<engine::Animation>()->IsPlaying();
    }
    bool PageShown(int page) const { return hints_->headers.at(page)->gameObject().activeSelf(); }
    bool CloseShown() const { return hints_->buttonClose->gameObject().activeSelf(); }

    // The bottom button does not follow the page number: pages 0, 1, 2 and 3 of this book enable
    // buttons 0, 1, 4 and 7.
    const std::vector<std::string> kBook{"Welcome Header", "Settings Header", "Language Header",
                                         "Exit Header"};
    engine::GameObject* window_ = nullptr;
    engine::GameObject* eea_ = nullptr;
    zintra::ZintraHints* hints_ = nullptr;
};

TEST_F(HelpWindowTest, OpeningShowsTheFirstPageWithTheVersion) {
    settings_.SetString("_Tutorial", "OK");
    Build(kBook);
    Open();
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(PageShown(1));
    EXPECT_EQ(hints_->headers[0]->text, "Zintra Version 1.4.2");
    EXPECT_FALSE(hints_->buttonLeft->interactable);
    EXPECT_TRUE(hints_->buttonRight->interactable);
    EXPECT_TRUE(Bottom(0).interactable);
    EXPECT_FALSE(Bottom(1).interactable);
    // On opening, the first button is enabled without its animation; it plays when the reader
    // pages back to it.
    EXPECT_FALSE(Animating(Bottom(0)));
}

// _Tutorial is left unset here, which makes this a first run. With four pages it takes three steps
// to reach the last, and the setting must not turn to OK before that.
TEST_F(HelpWindowTest, TheLastPageEndsTheFirstRunAndOffersClose) {
    Build(kBook);
    Open();
    EXPECT_FALSE(CloseShown());
    hints_->NextHint();
    hints_->NextHint();
    EXPECT_FALSE(CloseShown());
    EXPECT_NE(settings_.GetString("_Tutorial"), "OK");
    hints_->NextHint();
    EXPECT_TRUE(PageShown(3));
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(hints_->buttonRight->interactable);
    EXPECT_EQ(settings_.GetString("_Tutorial"), "OK");
    EXPECT_TRUE(Bottom(7).interactable);
    // Next has nowhere further to go.
    hints_->NextHint();
    // The index stays on the last page, 3, instead of running past the end of the page lists.
    EXPECT_EQ(hints_->hintIndex, 3);
}

TEST_F(HelpWindowTest, BackToTheWelcomePagePlaysItsButton) {
    settings_.SetString("_Tutorial", "OK");
    Build(kBook);
    Open();
    hints_->NextHint();
    EXPECT_TRUE(Bottom(1).interactable);
    EXPECT_TRUE(Animating(Bottom(1)));
    Seconds(1);
    hints_->PreviousHint();
    EXPECT_TRUE(PageShown(0));
    EXPECT_TRUE(Bottom(0).interactable);
    EXPECT_TRUE(Animating(Bottom(0)));
    EXPECT_FALSE(hints_->buttonLeft->interactable);
}

TEST_F(HelpWindowTest, TheLanguagePageWhitensTheFlagAndTheNextGreysIt) {
    settings_.SetString("_Tutorial", "OK");
    Build(kBook);
    Open();
    // The flag is grey from the start, as the book opens on a page other than the language one.
    EXPECT_EQ(FlagColor(), kGrey);
    hints_->NextHint();
    // Two steps lead from page 0 to page 2, the language page.
    hints_->NextHint();
    EXPECT_TRUE(Bottom(4).interactable);
    EXPECT_EQ(FlagColor(), kWhite);
    hints_->NextHint();
    EXPECT_FALSE(Bottom(4).interactable);
    EXPECT_EQ(FlagColor(), kGrey);
}

// One combination of region and stored consent, with the outcome expected on closing. Both inputs
// are strings, so a region can be "unknown" and a consent can be empty, meaning none was stored.
struct EeaCase {
    std::string isEEA;
    std::string consent;
    bool opensEea;
};

class HelpCloseTest : public HelpWindowTest, public testing::WithParamInterface<EeaCase> {};

TEST_P(HelpCloseTest, ClosingOpensTheEeaWindowOnlyInsideWithoutConsent) {
    settings_.SetString("_Tutorial", "OK");
    settings_.SetString("_PrivacyConsent", GetParam().consent);
    // isEEA is static and outlives the test, so each case sets it afresh rather than relying on
    // what an earlier one left.
    Welkap::isEEA = GetParam().isEEA;
    Build(kBook);
    Open();
    hints_->CloseWindow();
    // Closing is not checked at once: the window gets a second to finish before its state is read.
    Seconds(1);
    EXPECT_FALSE(window_->activeSelf());
    EXPECT_EQ(eea_->activeSelf(), GetParam().opensEea);
}

// Inside the region, anything but a stored "true" opens the EEA window, an explicit "false"
// included. Outside it, or with the region unknown, a missing consent does not open it.
INSTANTIATE_TEST_SUITE_P(Regions, HelpCloseTest,
                         testing::Values(EeaCase{"true", "", true}, EeaCase{"true", "false", true},
                                         EeaCase{"true", "true", false},
                                         EeaCase{"false", "", false},
                                         EeaCase{"unknown", "", false}));

TEST_F(HelpWindowTest, PagesWithoutImagesAreReportedAndTheBookStillWorks) {
    Build(kBook, false);
    Open();
    // The missing image is logged as an error, but paging still has to move on and enable the way
    // back.
    EXPECT_TRUE(log_.HasError("Help page 0 has no image"));
    hints_->NextHint();
    EXPECT_TRUE(PageShown(1));
    EXPECT_TRUE(hints_->buttonLeft->interactable);
}

// The only page is both first and last, so Close must show at once even though _Tutorial is unset;
// otherwise a first-time reader could not leave. Next is disabled, and calling it directly keeps
// the index at 0.
TEST_F(HelpWindowTest, ABookOfOnePageIsReportedAndCanBeClosedDuringTheFirstRun) {
    Build({"Welcome Header"});
    Open();
    EXPECT_TRUE(log_.HasError("at least two expected"));
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(hints_->buttonRight->interactable);
    hints_->NextHint();
    EXPECT_EQ(hints_->hintIndex, 0);
    hints_->CloseWindow();
    Seconds(1);
    EXPECT_FALSE(window_->activeSelf());
}

}  // namespace
}  // namespace menutest
