/*
 * Adds up the records whose alias contains a section name and formats two of the sums as text.
 */
#include "challenge/PlayerTotals.h"

namespace zintra {

std::string PlayerTotals::StarsLine() const {
    // Three stars are possible per chapter: 7 stars in 4 chapters give "7/12".
    return std::to_string(stars) + "/" + std::to_string(chapters * 3);
}

std::string PlayerTotals::SuccessLine() const {
    // The check keeps the division from zero chapters. A success sum of 200 over 3 chapters gives
    // "66%".
    return chapters >= 1 ? std::to_string(success / chapters) + "%" : "---";
}

PlayerTotals SumPlayerTotals(const std::vector<ChallengesInfo>& records,
                             const std::vector<std::string>& sectionNames) {
    PlayerTotals totals;
    for (const ChallengesInfo& record : records) {
        for (const std::string& section : sectionNames) {
            // An empty section name would match every record.
            if (section.empty() || record.alias.find(section) == std::string::npos) {
                continue;
            }
            // The search goes on after a match, and a section "Map1" also matches an alias with
            // "Map10".
            ++totals.chapters;
            totals.score += record.score;
            totals.stars += record.stars;
            totals.success += record.success;
            totals.attempts += record.visits;
        }
    }
    return totals;
}

}  // namespace zintra
