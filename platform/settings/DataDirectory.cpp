#include "platform/settings/DataDirectory.h"

#include <cstdlib>

namespace engine {
namespace {

// An unset or empty variable counts as absent. A relative XDG_DATA_HOME is
// ignored as well, as the base-directory convention asks.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path = value;
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataDirectory(
    const std::optional<std::filesystem::path>& override) {
    if (override) {
        return *override;
    }
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / "zintra";
    }
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home / ".local" / "share" / "zintra";
    }
    return std::nullopt;
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "settings.db";
}

}  // namespace engine
