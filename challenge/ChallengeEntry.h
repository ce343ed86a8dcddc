#pragma once

#include <string>

namespace zintra {

// The player's stored results of a challenge into the global state, where the
// next result of that challenge is judged against them (0 without a record).
void LoadStoredResults(const std::string& challenge);

// How a start already recorded in the player record goes on, by the map
// launcher's rules: in the kids mode, or before the ad scheduler is ready,
// straight on; otherwise the start counts for the ad interval, and an owed or
// due rewarded video stands before the challenge (its completion enters it).
// True when a video now shows; false when the caller enters the challenge.
bool StartsThroughAd();

// A new visit of the player's active challenge, and the challenge scene at
// the end of the frame.
void EnterChallenge();

}  // namespace zintra
