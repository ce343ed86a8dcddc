#include "core/LevelResult.h"

#include "core/WholeSeconds.h"

namespace zintra {

std::int32_t LevelScore(std::int32_t hits, std::int32_t missed, float levelTime) {
    // Wide intermediate, then the 32-bit wrap-around that int32 arithmetic gives.
    const std::int64_t score =
        std::int64_t{hits} * 10 - std::int64_t{missed} * 2 + WholeSeconds(levelTime);
    return static_cast<std::int32_t>(score);
}

LevelResult MakeLevelResult(std::int32_t hits, std::int32_t missed, float levelTime) {
    return {hits, missed, levelTime, LevelScore(hits, missed, levelTime)};
}

}  // namespace zintra
