/*
 * Drives the accounts window. Opening it, choosing a slot and saving a new name all lead to
 * SelectPlayer, which marks the slot's panel, stores the slot name in the settings, loads its data
 * into the shared ZintraInfo record and refreshes the localized texts. Confirming is spread over
 * time instead: OK schedules DelayedOK, which messages the map builder and starts the Closing
 * sequence that hides the window.
 */
#include "challenge/AccountSettings.h"

#include "ads/AdManager.h"
#include "challenge/ChallengeInfoParameters.h"
#include "core/PanelControl.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

constexpr float kConfirmDelay = 0.25F;

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

engine::Localization& Localization() {
    return engine::Engine::Current().localization();
}

// A handle that resolves to nothing, or an object without an Image, is left alone.
void TintPanel(const engine::Handle<engine::GameObject>& panel, engine::Color32 colour) {
    if (engine::GameObject* alive = panel.Get()) {
        if (auto* image = alive->GetComponent<engine::Image>()) {
            image->color = colour;
        }
    }
}

void SetFieldShown(const engine::Handle<engine::InputField>& field, bool shown) {
    if (engine::InputField* alive = field.Get()) {
        alive->gameObject().SetActive(shown);
    }
}

}  // namespace

std::optional<std::string> AccountSettings::ParameterValue(const std::string& name) const {
    return PlayerNameParameter(name);
}

void AccountSettings::OnEnable() {
    // Registered first, because SelectPlayer ends by re-localizing the texts, and those ask this
    // window for the player's name.
    Localization().AddParameterProvider(*this);
    SelectPlayer(Settings().GetString("_ActivePlayer"));
}

void AccountSettings::OnDisable() {
    Localization().RemoveParameterProvider(*this);
}

void AccountSettings::SelectPlayer(const std::string& player) {
    SetFieldShown(playerName, false);
    SetObjectActive(info, false);
    SetObjectActive(buttonInfoOff, true);
    SetObjectActive(buttonSettingsOff, true);
    SetObjectActive(buttonSettingsOn, false);
    SetObjectActive(buttonInfoOn, false);

    TintPanel(panel1, player == "_Player1" ? BorderOn : BorderOff);
    TintPanel(panel2, player == "_Player2" ? BorderOn : BorderOff);
    TintPanel(panel3, player == "_Player3" ? BorderOn : BorderOff);

    // Without a record the window has already been reset and the borders moved, but the stored
    // slot stays as it was.
    ZintraInfo* record = ZintraInfo::instance;
    if (record == nullptr) {
        engine::Log::Error("No player record: the slot " + player + " cannot be selected");
        return;
    }
    Settings().SetString("_ActivePlayer", player);
    record->LoadPlayerData(player);
    if (engine::Dropdown* selector = modeSelector.Get()) {
        // Entry 0 is for "adults"; every other game mode shows as entry 1.
        selector->SetValue(record->gameMode == "adults" ? 0 : 1);
    }
    if (!record->language.empty()) {
        Localization().SetCurrentLanguage(record->language);
    }
    // Runs even when the record names no language, since the player's name in the texts may have
    // changed with the slot.
    Localization().RelocalizeAll();
}

void AccountSettings::ChangeName() {
    // Goes first, as it empties and shows the field that is then selected and pressed.
    ShowSettings();
    engine::InputField* field = playerName.Get();
    if (field == nullptr) {
        return;
    }
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->SetSelected(&field->gameObject());
    }
    field->OnPointerDown();
}

void AccountSettings::SavePlayerName() {
    const engine::InputField* field = playerName.Get();
    ZintraInfo* record = ZintraInfo::instance;
    if (field == nullptr || field->text.empty() || record == nullptr) {
        SetFieldShown(playerName, false);
        return;
    }
    Localization().RelocalizeAll();
    record->playerName = field->text;
    // Must come before SelectPlayer below, which loads the slot again and would bring back the old
    // name.
    record->SavePlayerData();
    SetFieldShown(playerName, false);
    SelectPlayer(Settings().GetString("_ActivePlayer"));
}

void AccountSettings::ShowSettings() {
    HideInfo();
    if (engine::InputField* field = playerName.Get()) {
        field->SetText("");
    }
    SetFieldShown(playerName, true);
    SetObjectActive(info, false);
    SetObjectActive(buttonSettingsOn, true);
}

void AccountSettings::HideSettings() {
    HideInfo();
    SetFieldShown(playerName, false);
    SetObjectActive(info, false);
    SetObjectActive(buttonSettingsOn, false);
}

void AccountSettings::ShowInfo() {
    // Goes first, since it reaches HideInfo, which would undo the three calls below.
    HideSettings();
    SetObjectActive(info, true);
    SetObjectActive(buttonInfoOff, false);
    SetObjectActive(buttonInfoOn, true);
}

void AccountSettings::HideInfo() {
    SetObjectActive(info, false);
    SetObjectActive(buttonInfoOff, true);
    SetObjectActive(buttonInfoOn, false);
}

void AccountSettings::ValueChanged() {
    TellMapBuilder("UpdateValue");
}

void AccountSettings::OK() {
    // The method is named by string, so a rename has to change it here and in Describe together.
    Invoke("DelayedOK", kConfirmDelay);
}

void AccountSettings::DelayedOK() {
    TellMapBuilder("ActivateLevels");
    TellMapBuilder("ResetMap");
    if (AdManager::instance != nullptr) {
        AdManager::instance->accoutSwapped = true;
    }
    StartSequence(Closing());
}

void AccountSettings::TellMapBuilder(const char* operation) {
    engine::GameObject* builder = mapBuilder.Get();
    // A missing builder is logged and the call returns, so DelayedOK still goes on to close the
    // window.
    if (builder == nullptr) {
        engine::Log::Error(std::string("No map builder for ") + operation);
        return;
    }
    (void)builder->SendMessage(operation);
}

engine::Sequence AccountSettings::Closing() {
    const engine::Handle<engine::GameObject> window(&gameObject());
    co_await engine::WaitSeconds{0.1};
    // Started before the wait below, which watches for its end. It begins no sooner than 0.35 s
    // after OK: 0.25 s of delay plus 0.1 s here.
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
