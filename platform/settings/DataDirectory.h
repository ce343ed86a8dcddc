#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The user's data directory: `override` when given (the --data-dir option),
// else $XDG_DATA_HOME/zintra, else $HOME/.local/share/zintra. None when no
// home directory can be found.
std::optional<std::filesystem::path> ResolveDataDirectory(
    const std::optional<std::filesystem::path>& override);

// The stored-settings file inside a data directory.
std::filesystem::path SettingsFilePath(const std::filesystem::path& dataDirectory);

}  // namespace engine
