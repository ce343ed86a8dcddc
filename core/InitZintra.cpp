#include "core/InitZintra.h"

#include <string>

#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/services/MobileServices.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {

void InitZintra::OnCreate() {
    if (!engine::MobileServices::IsInitialized()) {
        engine::MobileServices::Initialize();
    }
    engine::SettingsStore& settings = engine::Engine::Current().settings();
    const std::string version = engine::Application::Version();
    settings.SetString("_ZintraVersionString", version);
    settings.SetInt("_ZintraVersion", Welkap::VersionToInt(version));
    if (!settings.Has("_Tutorial")) {
        settings.SetString("_Tutorial", "");
    }
    if (ApplySlotDeletions() && ZintraInfo::instance != nullptr) {
        // A later menu load: the store holds the outgoing player's record.
        ZintraInfo::instance->LoadPlayerData(settings.GetString("_ActivePlayer"));
    }
    if (!settings.Has("_PrivacyConsent")) {
        settings.SetString("_PrivacyConsent", "false");
    }
}

// Highest slot first, so that the lowest marked slot ends up active. True when
// any slot was deleted.
bool InitZintra::ApplySlotDeletions() {
    engine::SettingsStore& settings = engine::Engine::Current().settings();
    bool deleted = false;
    for (int slot = 3; slot >= 1; --slot) {
        const std::string mark = "_DeletePlayer" + std::to_string(slot);
        if (!settings.Has(mark)) {
            continue;
        }
        const std::string record = "_Player" + std::to_string(slot);
        settings.Delete(mark);
        settings.Delete(record);
        settings.SetString("_ActivePlayer", record);
        deleted = true;
        if (engine::ScrollView* scroll = scrollRect.Get()) {
            scroll->SetEnabled(true);
        }
    }
    return deleted;
}

}  // namespace zintra
