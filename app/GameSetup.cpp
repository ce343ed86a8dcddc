/*
 * Prepares what a run needs before its first scene: the asset folder, the component types, the
 * site settings and the store for the player's settings. The asset folder is worked out afresh at
 * each call from the running executable, and the site settings are read from inside it. The other
 * steps do not depend on each other here.
 */
#include "app/GameSetup.h"

#include <system_error>

#include "ads/AdsComponents.h"
#include "challenge/ChallengeComponents.h"
#include "core/CoreComponents.h"
#include "level/LevelComponents.h"
#include "menu/MenuComponents.h"
#include "net/NetComponents.h"
#include "net/SiteSettings.h"
#include "platform/EngineComponents.h"
#include "platform/Log.h"
#include "platform/settings/DataDirectory.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace zintra {
namespace fs = std::filesystem;

std::vector<fs::path> AssetRoots() {
    // With the error code a failed link read does not throw, and the current folder then takes the
    // place of the executable's.
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    const fs::path folder = error ? fs::current_path() : executable.parent_path();
    return {folder / "assets"};
}

// A new group of components needs its call here, before a scene that names one of them is loaded.
void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterCoreComponents();
    RegisterLevelComponents();
    RegisterChallengeComponents();
    RegisterMenuComponents();
    RegisterNetComponents();
    RegisterAdsComponents();
}

void UseSiteSettings(const std::optional<std::string>& siteRoot) {
    // front() relies on AssetRoots returning at least one folder.
    SiteSettings site = SiteSettings::FromFile(AssetRoots().front() / "site.json");
    if (siteRoot) {
        site = site.WithWebsite(*siteRoot);
    }
    SiteSettings::Use(std::move(site));
}

std::unique_ptr<engine::SettingsStore> OpenUserSettings(const std::optional<fs::path>& dataDir) {
    // Without a directory the game still runs, but what it stores is gone when the process ends.
    const auto directory = engine::ResolveDataDirectory(dataDir);
    if (!directory) {
        engine::Log::Error("No data directory found: settings are kept in memory for this run");
        return std::make_unique<engine::MemorySettingsStore>();
    }
    return engine::OpenSettingsStore(engine::SettingsFilePath(*directory));
}

}  // namespace zintra
