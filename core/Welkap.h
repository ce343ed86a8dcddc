#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zintra {

// Process-wide state: what one scene hands to the next, the switches the
// statistics endpoint answers, the ad state, the region result and the play
// time. Initialised once before any component runs; never reset, never stored.
class Welkap {
public:
    Welkap() = delete;

    // The current challenge.
    static inline std::string activeChallenge;
    static inline std::int32_t currentChallengeScore = 0;
    static inline std::int32_t currentChallengeStars = 0;
    static inline std::int32_t currentChallengeSuccess = 0;
    static inline std::int32_t secondStarScore = 0;
    // Card-type name of each level of the current challenge, by level index.
    static inline std::vector<std::string> cardType;
    static inline engine::Color32 challengeBackground{255, 33, 0, 255};

    // Remote variables.
    static inline bool allowTraffic = true;
    static inline std::int32_t defaultAdsInterval = 6;
    static inline std::int32_t adsInterval = 0;
    static inline std::string adsProvider;
    static inline std::string adsBanner;
    static inline std::string device;
    static inline std::string cheater;
    static inline bool canCheat = false;
    static inline bool canDebug = false;

    // Ad state.
    static inline bool showAds = false;
    static inline bool adsReady = false;
    static inline bool showBannerAds = false;

    // "true", "false" or "unknown".
    static inline std::string isEEA = "unknown";
    static inline std::int32_t sessionTime = 0;
    static inline bool lastChallenge = false;
    // A quit has begun in this process; quitting is one-way.
    static inline bool quitting = false;

    // "major.minor[.patch]" as major × 10000 + minor × 100 + patch, wrapping in
    // 32 bits. Malformed text gives -1 (not two or three pieces), -2 (two
    // pieces, one not a number) or -3 (three pieces, one not a number).
    static std::int32_t VersionToInt(std::string_view version);

    // "RRGGBB" or "RRGGBBAA", with any "0x" and "#" removed first; alpha is 255
    // unless exactly eight digits remain. Throws std::invalid_argument when
    // fewer than six characters remain or a group is not hexadecimal.
    static engine::Color32 HexToColor32(std::string_view hex);
};

}  // namespace zintra
