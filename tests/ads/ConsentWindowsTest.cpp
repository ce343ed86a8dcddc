/*
 * Drives the consent windows of the built menu with simulated taps, then checks the switches, the
 * windows shown and the strings held in an in-memory settings store. The fixture loads the menu
 * with the first run already marked as done; each test opens one window by name and lets frames or
 * seconds pass, so that openings and delayed closings can take place. Results are read from the
 * scene, the store and the engine's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/HandlePrivacyConsent.h"
#include "platform/GameObject.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

constexpr const char* kConsent = "Canvas/Consent Container";
// Ends in a slash because Switch and Tap append the rest of the path to it.
constexpr const char* kPanel = "Canvas/Consent Container/Panel/";
constexpr const char* kDecline = "Canvas/Consent Container/Decline Container";
constexpr const char* kCancel = "Canvas/Consent Container/Decline Container/Panel/Buttons/Cancel";
constexpr const char* kQuit = "Canvas/Consent Container/Decline Container/Panel/Buttons/Quit";
// Each name gives both a row and its switch: "Ads" leads to "Ads/ToggleAds", and the handler's log
// line starts with "ToggleAds" too.
constexpr const char* kObligations[] = {"Ads", "Analytics", "Privacy", "Terms"};

// The shipped menu after its first run, with one of the consent flow's
// windows opened as the help pages would open it.
class ConsentWindowsTest : public testsupport::EngineFixture {
protected:
    ConsentWindowsTest()
        : EngineFixture({ZINTRA_BUILT_ASSETS}), driver_(Engine(), [this] { Frames(1); }) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
        // Both strings are stored before the scene loads, so the menu's components find them from
        // their first moment.
        store_.SetString("_Tutorial", "OK");
        store_.SetString("_isEEA", "true");
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
        Frames(2);
    }
    // Members are destroyed before the base class, so the engine has to go here, while the store
    // it was given a pointer to still exists.
    ~ConsentWindowsTest() override { engine_.reset(); }

    // Find skips a window that is not active, so the window is reached as a child of the canvas
    // instead. The second that follows lets it finish opening.
    void OpenWindow(const char* name) {
        Engine().Find("Canvas")->FindChild(name)->SetActive(true);
        Seconds(1);
    }
    engine::Toggle& Switch(const std::string& path) {
        return *Engine().Find(kPanel + path)->GetComponent<engine::Toggle>();
    }
    static std::string ObligationPath(const char* row) {
        return std::string(row) + "/Toggle" + row;
    }
    engine::Toggle& Obligation(const char* row) { return Switch(ObligationPath(row)); }
    void Tap(const std::string& path) { EXPECT_TRUE(driver_.Tap(kPanel + path)); }
    // The Accept button holds two faces, of which exactly the accepting one must show. Tapping the
    // button stores consent in that state and opens the decline window in the other.
    bool ShowsAccept() {
        return IsShown("Canvas/Consent Container/Panel/Accept/Accept") &&
               !IsShown("Canvas/Consent Container/Panel/Accept/Decline");
    }
    bool IsShown(const std::string& path) { return Engine().Find(path) != nullptr; }
    std::string Consent() const { return store_.GetString("_PrivacyConsent"); }

    engine::MemorySettingsStore store_;
    engine::UiDriver driver_;
};

TEST_F(ConsentWindowsTest, ClosingTheInformationOpensTheConsentWindow) {
    OpenWindow("EEA Container");
    EXPECT_TRUE(driver_.Tap("Canvas/EEA Container/Panel/Close"));
    Seconds(0.5);
    EXPECT_TRUE(IsShown(kConsent));
    Seconds(1);
    EXPECT_FALSE(IsShown("Canvas/EEA Container"));
}

// The switches alone never store consent: only the accept press does.
TEST_F(ConsentWindowsTest, TheMasterSwitchFollowsTheFourAndNothingIsStoredTrueBeforeAccept) {
    OpenWindow("Consent Container");
    for (const char* row : kObligations) {
        // Checked before each tap, so the master switch is seen off with none, one, two and three
        // switches on; only the fourth turns it on.
        EXPECT_FALSE(Switch("ToggleAll").isOn) << row;
        Tap(ObligationPath(row));
        EXPECT_TRUE(Obligation(row).isOn) << row;
        EXPECT_EQ(Consent(), "false") << row;
    }
    EXPECT_TRUE(Switch("ToggleAll").isOn);
    EXPECT_TRUE(ShowsAccept());

    // One switch turned off again is enough to take back both the master switch and the accepting
    // face.
    Tap(ObligationPath("Analytics"));
    EXPECT_FALSE(Switch("ToggleAll").isOn);
    EXPECT_FALSE(ShowsAccept());
    EXPECT_EQ(Consent(), "false");
}

TEST_F(ConsentWindowsTest, TheMasterSwitchTurnsAllFourWithoutTheirHandlers) {
    OpenWindow("Consent Container");
    Tap("ToggleAll");
    for (const char* row : kObligations) {
        EXPECT_TRUE(Obligation(row).isOn) << row;
    }
    for (const char* row : kObligations) {
        // A row's handler logs this line when it acts, as the next test shows for "Ads". Its
        // absence proves that the master switch set the rows without their handlers.
        EXPECT_FALSE(log_.HasDebug(std::string("Toggle") + row + " = True")) << row;
    }
    EXPECT_TRUE(ShowsAccept());
    EXPECT_EQ(Consent(), "false");

    Tap("ToggleAll");
    for (const char* row : kObligations) {
        EXPECT_FALSE(Obligation(row).isOn) << row;
    }
    EXPECT_FALSE(ShowsAccept());
}

// With nothing focused, a change is the obligation switch's own and never the
// master switch's.
TEST_F(ConsentWindowsTest, WithNothingFocusedOnlyTheObligationHandlersAct) {
    OpenWindow("Consent Container");
    engine::EventSystem::Current()->SetSelected(nullptr);
    // The master switch does change, but without a selection it passes nothing on to the four
    // rows.
    Switch("ToggleAll").SetIsOn(true);
    for (const char* row : kObligations) {
        EXPECT_FALSE(Obligation(row).isOn) << row;
    }
    Switch("ToggleAll").SetIsOn(false);
    Obligation("Ads").SetIsOn(true);
    EXPECT_TRUE(log_.HasDebug("ToggleAds = True"));
}

TEST_F(ConsentWindowsTest, AcceptStoresConsentAndCloses) {
    OpenWindow("Consent Container");
    Tap("ToggleAll");
    Tap("Accept");
    EXPECT_EQ(Consent(), "true");
    Seconds(1);
    EXPECT_FALSE(IsShown(kConsent));
}

TEST_F(ConsentWindowsTest, CancelClosesOnlyTheDeclineWindow) {
    OpenWindow("Consent Container");
    // No switch is on, so this press opens the decline window instead of storing consent.
    Tap("Accept");
    ASSERT_TRUE(IsShown(kDecline));
    Seconds(0.5);  // its opening
    EXPECT_TRUE(driver_.Tap(kCancel));
    // 0.2 seconds is still inside the 0.25 second wait; the further second covers the rest of it
    // and the closing.
    Seconds(0.2);
    EXPECT_TRUE(IsShown(kDecline)) << "waits a quarter second first";
    Seconds(1);
    EXPECT_FALSE(IsShown(kDecline));
    EXPECT_TRUE(IsShown(kConsent));
}

TEST_F(ConsentWindowsTest, QuitFromTheDeclineWindowRunsTheFirstRunAgainNextTime) {
    OpenWindow("Consent Container");
    Tap("Accept");
    Seconds(0.5);
    EXPECT_TRUE(driver_.Tap(kQuit));
    // Quitting undoes both strings the fixture stored: the first reads as empty and the second is
    // removed as a key.
    EXPECT_EQ(store_.GetString("_Tutorial"), "");
    EXPECT_EQ(Consent(), "false");
    EXPECT_FALSE(store_.Has("_isEEA"));
}

}  // namespace
