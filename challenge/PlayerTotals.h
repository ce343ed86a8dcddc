#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ChallengesInfo.h"

namespace zintra {

// The sums of a player's results on the maps of one game mode. A record counts
// once for each section name its alias contains; a record of another map (or
// one that names no section at all) counts nothing but stays in the record.
struct PlayerTotals {
    std::int64_t chapters = 0;
    std::int64_t score = 0;
    std::int64_t stars = 0;
    std::int64_t success = 0;
    std::int64_t attempts = 0;

    // "stars/possible".
    std::string StarsLine() const;
    // The truncated mean success with "%", or "---" without chapters.
    std::string SuccessLine() const;
};

PlayerTotals SumPlayerTotals(const std::vector<ChallengesInfo>& records,
                             const std::vector<std::string>& sectionNames);

}  // namespace zintra
