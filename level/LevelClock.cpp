/*
 * Moves a level from start through preview to play, with each countdown losing one second per
 * call.
 */
#include <algorithm>

#include "level/LevelManager.h"

namespace zintra {

void LevelManager::StartPlay() {
    levelStarted = true;
}

void LevelManager::CountPreviewSecond() {
    previewTime -= 1;
}

void LevelManager::EndPreview() {
    // Unused preview seconds become play time: 3 left turn 60 into 63. This must be read before
    // previewTime is cleared.
    levelTime += static_cast<float>(std::max(previewTime, 0));
    previewTime = 0;
    previewEnded = true;
}

void LevelManager::CountLevelSecond() {
    levelTime -= 1;
}

}  // namespace zintra
