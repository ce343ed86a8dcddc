#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace zintra {

// Where the built assets are: next to the executable.
std::vector<std::filesystem::path> AssetRoots();

// Every component type that scenes and templates may name.
void RegisterAllComponents();

// Reads the site settings beside the assets for the statistics client; a
// site root from the command line replaces the file's.
void UseSiteSettings(const std::optional<std::string>& siteRoot);

// The stored settings in the user's data directory (or the given one); an
// in-memory store, with an error line, when no file can be used.
std::unique_ptr<engine::SettingsStore> OpenUserSettings(
    const std::optional<std::filesystem::path>& dataDir);

}  // namespace zintra
