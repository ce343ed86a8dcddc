/*
 * Keeps four obligation switches, a master switch and a two-state button in step. A tap on an
 * obligation switch reaches ToggleChanged, which compares all four with known_ to find what
 * changed; a tap on the master reaches ToggleAll, which sets the four without notifying and
 * refreshes known_. Both end in the accept or the decline state, and acceptPrivacyConsent then
 * decides what the button does. The decline state stores "false" straight away, whereas "true" is
 * stored only by the button press. Closing runs in sequences that wait for the clip before
 * deactivating anything.
 */
#include "ads/HandlePrivacyConsent.h"

#include <string>

#include "core/PanelControl.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

// A tap on the master switch leaves it focused; changes the window makes
// itself happen with the focus elsewhere, or on nothing.
bool MasterSwitchHasFocus() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::GameObject* focused = events != nullptr ? events->selected() : nullptr;
    return focused != nullptr && focused->name() == "ToggleAll";
}

// An index past the last child is ignored, so a button with fewer labels still works.
void ShowChild(engine::GameObject& parent, int index, bool shown) {
    if (index < parent.ChildCount()) {
        parent.GetChild(index)->SetActive(shown);
    }
}

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

}  // namespace

void HandlePrivacyConsent::OnEnable() {
    for (engine::Toggle* toggle : Obligations()) {
        SetSwitch(toggle, false);
        // SetSwitch returns early for a switch that is already off, so its knob would keep
        // whatever colour it had without this.
        if (toggle != nullptr) {
            PaintKnob(toggle, false);
        }
    }
    // Must follow the loop: known_ has to hold the reset states, or the next ToggleChanged would
    // take the reset itself for a change.
    Remember();
    acceptPrivacyConsent = false;
    scrollRect = engine::Handle<engine::ScrollView>(
        gameObject().GetComponentInChildren<engine::ScrollView>());
    // This also writes "false" to the stored consent, so opening the window withdraws an earlier
    // acceptance until the player accepts again.
    ShowDeclineState();
    StartSequence(Opening());
}

engine::Sequence HandlePrivacyConsent::Opening() {
    const engine::Handle<engine::GameObject> window(&gameObject());
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    // Looked up again after the wait, since the handle may be empty by now or from the start.
    if (engine::ScrollView* text = scrollRect.Get()) {
        text->SetNormalizedPosition({0, 1});
        text->SetEnabled(true);
    }
}

void HandlePrivacyConsent::ToggleChanged(bool /*on*/) {
    // With the focus on the master switch, ToggleAll does the painting, the clips and the button
    // state for all four.
    if (MasterSwitchHasFocus()) {
        return;
    }
    const auto switches = Obligations();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        engine::Toggle* toggle = switches[i];
        // The handler isn't told which switch changed, so the one that differs from known_ is it.
        // Example: all four are on and toggleAds is tapped off; known_[0] is true and isOn false,
        // so only that knob turns red and plays "ToggleOff", and the decline state then turns the
        // master off too.
        if (toggle == nullptr || toggle->isOn == known_[i]) {
            continue;
        }
        known_[i] = toggle->isOn;
        PaintKnob(toggle, toggle->isOn);
        PlayObjectClip(engine::Handle<engine::GameObject>(&toggle->gameObject()),
                       toggle->isOn ? "ToggleOn" : "ToggleOff");
        engine::Log::Debug(toggle->gameObject().name() + " = " + (toggle->isOn ? "True" : "False"));
    }
    if (AllObligationsOn()) {
        ShowAcceptState();
    } else {
        ShowDeclineState();
    }
}

void HandlePrivacyConsent::ToggleAll(bool on) {
    if (!MasterSwitchHasFocus()) {
        return;
    }
    engine::Toggle* master = toggleAll.Get();
    // The tap has already changed the master's isOn, so SetSwitch would see no difference and skip
    // the colour and the clip.
    if (master != nullptr) {
        PaintKnob(master, on);
        PlayObjectClip(engine::Handle<engine::GameObject>(&master->gameObject()),
                       on ? "ToggleOn" : "ToggleOff");
    }
    for (engine::Toggle* toggle : Obligations()) {
        SetSwitch(toggle, on);
    }
    // SetSwitch raises no change event, so known_ has to be brought up to date by hand.
    Remember();
    if (on) {
        ShowAcceptState();
    } else {
        ShowDeclineState();
    }
}

void HandlePrivacyConsent::AcceptOrDecline() {
    // In the decline state the press only opens the confirmation; this window stays open beneath
    // it.
    if (!acceptPrivacyConsent) {
        SetObjectActive(windowDecline, true);
        return;
    }
    // The press, not the switches, is the consent.
    Settings().SetString(kConsentKey, "true");
    StartSequence(ClosingAccepted());
}

engine::Sequence HandlePrivacyConsent::ClosingAccepted() {
    const engine::Handle<engine::GameObject> window(&gameObject());
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    if (engine::ScrollView* text = scrollRect.Get()) {
        text->SetEnabled(false);
    }
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

void HandlePrivacyConsent::Cancel() {
    StartSequence(ClosingDecline());
}

engine::Sequence HandlePrivacyConsent::ClosingDecline() {
    // This sequence runs on the consent window's component, not on the decline window, so it
    // outlives the deactivation at its end.
    const engine::Handle<engine::GameObject> window = windowDecline;
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    SetObjectActive(window, false);
}

void HandlePrivacyConsent::Quit() {
    // All settings are written before the quit message goes out, as nothing here can count on
    // running after it. They stay written even when no SettingsManager is found.
    engine::SettingsStore& settings = Settings();
    settings.SetString("_Tutorial", "");
    settings.SetString(kConsentKey, "false");
    if (settings.Has("_isEEA")) {
        settings.Delete("_isEEA");
    }
    // The settings menu's quit holds the closing steps every way out shares.
    engine::GameObject* manager = engine::Engine::Current().Find("SettingsManager");
    if (manager == nullptr) {
        engine::Log::Error("HandlePrivacyConsent: no SettingsManager ends the application");
        return;
    }
    (void)manager->SendMessage("Quit");  // a missing operation logs its own error line
}

std::array<engine::Toggle*, 4> HandlePrivacyConsent::Obligations() const {
    return {toggleAds.Get(), toggleAnalytics.Get(), togglePrivacy.Get(), toggleTerms.Get()};
}

bool HandlePrivacyConsent::AllObligationsOn() const {
    for (const engine::Toggle* toggle : Obligations()) {
        // A missing switch counts as off, so ToggleChanged can't reach the accept state without
        // all four.
        if (toggle == nullptr || !toggle->isOn) {
            return false;
        }
    }
    return true;
}

void HandlePrivacyConsent::ShowDeclineState() {
    ShowButton(false);
    Settings().SetString(kConsentKey, "false");
    engine::Toggle* master = toggleAll.Get();
    // Turning one obligation off must take the master with it; after a tap on the master itself it
    // is already off and this does nothing.
    if (master != nullptr && master->isOn) {
        SetSwitch(master, false);
    }
}

// Unlike the decline state this stores nothing: full switches only arm the button.
void HandlePrivacyConsent::ShowAcceptState() {
    ShowButton(true);
    engine::Toggle* master = toggleAll.Get();
    if (master != nullptr && !master->isOn) {
        SetSwitch(master, true);
    }
}

void HandlePrivacyConsent::ShowButton(bool accept) {
    // Set before the null check, so the flag follows the switches even without a button to paint.
    acceptPrivacyConsent = accept;
    engine::Button* button = acceptOrDecline.Get();
    if (button == nullptr) {
        return;
    }
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
        image->color = accept ? green : red;
    }
    ShowChild(button->gameObject(), 0, !accept);
    ShowChild(button->gameObject(), 1, accept);
}

void HandlePrivacyConsent::SetSwitch(engine::Toggle* toggle, bool on) {
    // The early return also keeps a switch that already has the wanted state from replaying its
    // clip.
    if (toggle == nullptr || toggle->isOn == on) {
        return;
    }
    toggle->SetIsOnWithoutNotify(on);
    PaintKnob(toggle, on);
    PlayObjectClip(engine::Handle<engine::GameObject>(&toggle->gameObject()),
                   on ? "ToggleOn" : "ToggleOff");
}

void HandlePrivacyConsent::PaintKnob(engine::Toggle* toggle, bool on) {
    engine::GameObject& body = toggle->gameObject();
    if (body.ChildCount() == 0) {
        return;
    }
    if (auto* knob = body.GetChild(0)->GetComponent<engine::Image>()) {
        knob->color = on ? green : red;
    }
}

void HandlePrivacyConsent::Remember() {
    const auto switches = Obligations();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        // A missing switch is remembered as off; ToggleChanged skips it anyway.
        known_[i] = switches[i] != nullptr && switches[i]->isOn;
    }
}

}  // namespace zintra
