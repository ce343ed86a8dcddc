/*
 * Brings the settings store into a usable state at each menu load. Version keys are rewritten
 * every time, while the tutorial and consent keys are filled in only when absent. Slot deletions
 * marked earlier are carried out here, and a player-records store that already exists is told of
 * them.
 */
#include "core/InitZintra.h"

#include <string>
#include <vector>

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
    // Version "1.2.3" is stored as 10203; malformed text stores a negative code.
    settings.SetInt("_ZintraVersion", Welkap::VersionToInt(version));
    if (!settings.Has("_Tutorial")) {
        settings.SetString("_Tutorial", "");
    }
    const std::vector<std::string> deleted = ApplySlotDeletions();
    // At process start there is no store yet, and its own creation fills the missing slots.
    if (!deleted.empty() && ZintraInfo::instance != nullptr) {
        // A later menu load: the store still holds the outgoing player's record.
        ZintraInfo::instance->AdoptSlotDeletions(deleted);
    }
    if (!settings.Has("_PrivacyConsent")) {
        settings.SetString("_PrivacyConsent", "false");
    }
}

// Highest slot first, so that the lowest marked slot ends up active. The keys
// of the deleted slots.
std::vector<std::string> InitZintra::ApplySlotDeletions() {
    engine::SettingsStore& settings = engine::Engine::Current().settings();
    std::vector<std::string> deleted;
    for (int slot = 3; slot >= 1; --slot) {
        const std::string mark = "_DeletePlayer" + std::to_string(slot);
        if (!settings.Has(mark)) {
            continue;
        }
        const std::string record = "_Player" + std::to_string(slot);
        // The mark goes together with the record; left behind, it would delete the slot's new
        // record at the next load.
        settings.Delete(mark);
        settings.Delete(record);
        // With slots 1 and 3 marked, this first names "_Player3" and then "_Player1", which stays.
        settings.SetString("_ActivePlayer", record);
        deleted.push_back(record);
        if (engine::ScrollView* scroll = scrollRect.Get()) {
            scroll->SetEnabled(true);
        }
    }
    return deleted;
}

}  // namespace zintra
