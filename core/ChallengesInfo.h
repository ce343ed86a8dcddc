/*
 * Holds one challenge's results and describes them for the reflection layer, which reads and
 * writes them as JSON.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The active player's results in one challenge, keyed by the challenge's name.
struct ChallengesInfo {
    std::string alias;
    std::int32_t score = 0;
    std::int32_t stars = 0;
    std::int32_t success = 0;
    // Counted up by AddChallengeData, which stops at the 32-bit maximum.
    std::int32_t visits = 0;
    bool highScore = false;

    static void Describe(engine::TypeDescription<ChallengesInfo>& d) {
        // These names are the member names in stored records; renaming one loses touch with data
        // already saved.
        d.Field("alias", &ChallengesInfo::alias)
            .Field("score", &ChallengesInfo::score)
            .Field("stars", &ChallengesInfo::stars)
            .Field("success", &ChallengesInfo::success)
            .Field("visits", &ChallengesInfo::visits)
            .Field("highScore", &ChallengesInfo::highScore);
    }
};

}  // namespace zintra
