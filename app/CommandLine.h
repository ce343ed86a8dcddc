#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Privacy.h"
#include "platform/services/SimulatedAds.h"

namespace zintra {

// What the command line asks of a game run (the settings tool parses its own).
struct RunOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<long long> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> challenge;
    bool autoplay = false;
    int autoplayMisses = 0;
    // Challenges the bot plays from the map (without --challenge).
    int autoplayChallenges = 1;
    // The game mode a new player's record starts with.
    std::optional<std::string> gameMode;
    std::optional<std::filesystem::path> screenshot;
    // Root of the maker's site and its statistics endpoint, ending in "/".
    std::optional<std::string> site;
    // How the simulated ad networks answer loads.
    engine::SimulatedFill adsFill = engine::SimulatedFill::Fill;
    // The region check's answer; none: the locale's country decides.
    std::optional<engine::RegionAnswer> region;
};

struct ParsedCommandLine {
    std::optional<RunOptions> options;  // none: print `error` and the usage
    std::string error;
};

ParsedCommandLine ParseRunOptions(const std::vector<std::string>& args);
const char* RunUsage();

}  // namespace zintra
