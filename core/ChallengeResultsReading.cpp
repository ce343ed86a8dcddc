/*
 * Turns the stored JSON list of challenge results into records, entry by entry, so that one bad
 * entry costs only itself. Each entry is read into a fresh record; its problems decide whether it
 * is kept, and they reach the caller's list with the entry's position and alias.
 */
#include "core/ChallengeResultsReading.h"

#include <algorithm>

#include "platform/reflection/BindContext.h"

namespace zintra {
namespace {

constexpr std::int32_t kMostStars = 3;

std::string EntryName(std::size_t index, const engine::Json& entry) {
    std::string name = "challenges entry " + std::to_string(index);
    // On a JSON value that is not an object, find gives end(), so such an entry is named by its
    // index alone.
    const auto alias = entry.find("alias");
    if (alias != entry.end() && alias->is_string()) {
        name += " (" + alias->get<std::string>() + ")";
    }
    return name;
}

// Problems of one entry; none when it reads whole into `result`.
std::vector<std::string> ReadEntry(const engine::Json& entry, ChallengesInfo& result) {
    if (!entry.is_object()) {
        return {"expected an object"};
    }
    engine::BindContext plain;
    auto problems = engine::TypeInfoOf<ChallengesInfo>().Read(&result, entry, plain);
    // Records are looked up by alias, so one without it could not be found again.
    if (problems.empty() && !entry.contains("alias")) {
        problems.emplace_back("no alias");
    }
    return problems;
}

}  // namespace

std::vector<ChallengesInfo> ReadChallengeResults(const engine::Json& list,
                                                 std::vector<std::string>& problems) {
    std::vector<ChallengesInfo> results;
    if (!list.is_array()) {
        problems.emplace_back("field challenges: expected a list");
        return results;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        ChallengesInfo result;
        const auto entryProblems = ReadEntry(list[i], result);
        // An entry with two faults adds two lines but is left out once.
        for (const auto& problem : entryProblems) {
            problems.push_back(EntryName(i, list[i]) + ": " + problem + "; entry left out");
        }
        if (!entryProblems.empty()) {
            continue;
        }
        if (result.stars < 0 || result.stars > kMostStars) {
            problems.push_back(EntryName(i, list[i]) + ": field stars: " +
                               std::to_string(result.stars) + " is outside 0 to 3");
            // Stars out of range do not cost the entry: 5 is reported and kept as 3, -1 as 0.
            result.stars = std::clamp(result.stars, 0, kMostStars);
        }
        results.push_back(std::move(result));
    }
    return results;
}

}  // namespace zintra
