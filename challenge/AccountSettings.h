#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

namespace zintra {

// The accounts window: choose the active player slot, rename it, choose the
// game mode, confirm. The map builder is reached through its named
// operations ("UpdateValue", "ActivateLevels", "ResetMap") on `mapBuilder`,
// and its game-mode selector is `modeSelector`.
class AccountSettings : public engine::Component, public engine::ParameterProvider {
public:
    engine::Handle<engine::GameObject> panel1;
    engine::Handle<engine::GameObject> panel2;
    engine::Handle<engine::GameObject> panel3;
    engine::Handle<engine::InputField> playerName;
    engine::Handle<engine::GameObject> info;
    engine::Handle<engine::GameObject> buttonInfoOff;
    engine::Handle<engine::GameObject> buttonInfoOn;
    engine::Handle<engine::GameObject> buttonSettingsOff;
    engine::Handle<engine::GameObject> buttonSettingsOn;
    engine::Color32 BorderOn{255, 0, 0, 255};
    engine::Color32 BorderOff{128, 128, 128, 255};
    engine::Handle<engine::GameObject> mapBuilder;
    engine::Handle<engine::Dropdown> modeSelector;

    static void Describe(engine::TypeDescription<AccountSettings>& d) {
        d.Field("panel1", &AccountSettings::panel1)
            .Field("panel2", &AccountSettings::panel2)
            .Field("panel3", &AccountSettings::panel3)
            .Field("playerName", &AccountSettings::playerName)
            .Field("info", &AccountSettings::info)
            .Field("buttonInfoOff", &AccountSettings::buttonInfoOff)
            .Field("buttonInfoOn", &AccountSettings::buttonInfoOn)
            .Field("buttonSettingsOff", &AccountSettings::buttonSettingsOff)
            .Field("buttonSettingsOn", &AccountSettings::buttonSettingsOn)
            .Field("BorderOn", &AccountSettings::BorderOn)
            .Field("BorderOff", &AccountSettings::BorderOff)
            .Field("mapBuilder", &AccountSettings::mapBuilder)
            .Field("modeSelector", &AccountSettings::modeSelector)
            .Operation("SelectPlayer", &AccountSettings::SelectPlayer)
            .Operation("ChangeName", &AccountSettings::ChangeName)
            .Operation("SavePlayerName", &AccountSettings::SavePlayerName)
            .Operation("ShowSettings", &AccountSettings::ShowSettings)
            .Operation("HideSettings", &AccountSettings::HideSettings)
            .Operation("ShowInfo", &AccountSettings::ShowInfo)
            .Operation("HideInfo", &AccountSettings::HideInfo)
            .Operation("ValueChanged", &AccountSettings::ValueChanged)
            .Operation("OK", &AccountSettings::OK)
            .Operation("DelayedOK", &AccountSettings::DelayedOK);
    }

    // "PLAYERNAME": the active player's name, cut where long.
    std::optional<std::string> ParameterValue(const std::string& name) const override;

    // Bound to the slot buttons with "_Player1", "_Player2", "_Player3": makes
    // that slot active and loads its record (unsaved changes are dropped),
    // takes the record's language and re-localizes every text.
    void SelectPlayer(const std::string& player);
    void ChangeName();
    // Stores the entered name whole, whatever its length or script; an empty
    // entry changes nothing.
    void SavePlayerName();
    void ShowSettings();
    void HideSettings();
    void ShowInfo();
    void HideInfo();
    // Bound to the game-mode selector's change.
    void ValueChanged();
    // Confirm: the map follows the selected player after 0.25 s.
    void OK();
    void DelayedOK();

protected:
    // Enable step: each opening shows the active slot; the texts ask the
    // window for "PLAYERNAME" while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void TellMapBuilder(const char* operation);
    engine::Sequence Closing();
};

}  // namespace zintra
