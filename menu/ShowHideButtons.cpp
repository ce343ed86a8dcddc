/*
 * Switches the swipe panel's buttons between usable and unusable and keeps one live component
 * registered as the shared instance. Creation reads the stored "_Tutorial" value: "OK" leaves the
 * buttons as they are, anything else disables them. Hiding and showing all share one loop over the
 * list, and ShowButton disables all before it enables its one. Showing all also looks up the debug
 * buttons afresh and decides whether they appear.
 */
#include "menu/ShowHideButtons.h"

#include "challenge/Tester.h"
#include "core/PanelControl.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

using engine::Log;

// The null test has to come before playerName is read; without a ZintraInfo nobody counts as a
// tester.
bool TesterPlays() {
    return Welkap::canCheat && ZintraInfo::instance != nullptr &&
           IsTester(ZintraInfo::instance->playerName);
}

}  // namespace

void ShowHideButtons::OnCreate() {
    if (ShowHideButtons* live = instance.Get(); live != nullptr && live != this) {
        engine::Engine::Current().Destroy(&gameObject());
        Log::Debug("Selfdestruct ShowHideButtons...");
        return;
    }
    instance = this;
    if (engine::Engine::Current().settings().GetString("_Tutorial") == "OK") {
        SetObjectActive(selectLanguage, false);
        return;
    }
    HideAllButtons();
    if (engine::GameObject* panel = swipePanel.Get()) {
        panel->rect().position = {0, 0, 0};
    }
}

void ShowHideButtons::OnDestroy() {
    // A duplicate turned away by OnCreate never registered, so its end must not clear the live
    // one's entry.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void ShowHideButtons::SetAllInteractable(bool interactable) {
    for (const auto& button : buttonList) {
        if (engine::Button* alive = button.Get()) {
            alive->SetInteractable(interactable);
        }
    }
}

void ShowHideButtons::HideAllButtons() {
    SetAllInteractable(false);
}

void ShowHideButtons::ShowButton(engine::GameObject* buttonToShow) {
    // Disabling comes first even for null, so a null argument leaves the whole list unusable.
    HideAllButtons();
    if (buttonToShow == nullptr) {
        return;
    }
    if (auto* button = buttonToShow->GetComponent<engine::Button>()) {
        button->SetInteractable(true);
    }
}

void ShowHideButtons::ShowAllButtons() {
    SetAllInteractable(true);
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    debugButtons = canvas != nullptr
                       ? canvas->FindDescendant("SwipePanel/Panel Buttons/Debug Buttons")
                       : nullptr;
    if (!debugButtons) {
        Log::Error("Debug Buttons not found under Canvas/SwipePanel/Panel Buttons");
        return;
    }
    debugButtons->SetActive(TesterPlays());
}

void ShowHideButtons::MonkeyButton() {
    auto& settings = engine::Engine::Current().settings();
    settings.SetString("_Tutorial", "");
    // ZintraHints::Close takes anything but "true" as consent not given.
    settings.SetString("_PrivacyConsent", "false");
    if (settings.Has("_isEEA")) {
        settings.Delete("_isEEA");
    }
}

}  // namespace zintra
