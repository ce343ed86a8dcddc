#pragma once

#include "level/LevelManager.h"

namespace zintra {

// The live level controller while its level runs after the preview; null
// before the start, during the preview (its last second too, when the count
// already shows 0 and the cards are still face-up), once the level is complete
// and when no level is live. Cards move only then.
inline const LevelManager* LevelInPlay() {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->levelStarted || !level->previewEnded) {
        return nullptr;
    }
    return level;
}

// Moving cards turn back with every hit.
inline bool AfterOddHits(const LevelManager& level) {
    return level.hits % 2 != 0;
}

}  // namespace zintra
