/*
 * A press arms one delayed call, which saves the player record, reloads the stored results, counts
 * the start and then either leaves the start to an ad or enters the challenge itself.
 */
#include "challenge/RetryChallenge.h"

#include "ads/AdManager.h"
#include "challenge/ChallengeEntry.h"
#include "core/ZintraInfo.h"
#include "net/WebManager.h"
#include "platform/Log.h"

namespace zintra {

void RetryChallenge::TryAgain() {
    if (pressed_) {
        return;
    }
    pressed_ = true;
    Invoke("TryAgainDelayed", 0.25f);
}

void RetryChallenge::TryAgainDelayed() {
    ZintraInfo* player = ZintraInfo::instance;
    if (player == nullptr) {
        engine::Log::Error("No player record: the challenge cannot start again");
        pressed_ = false;
        return;
    }
    // Removal comes before the save, so a given-up challenge without stars is gone from the stored
    // record too.
    if (givesUpChallenge) {
        player->RemoveChallengeData();
    }
    if (AdManager::instance != nullptr) {
        AdManager::instance->LogAdSettings();
    }
    player->SavePlayerData();
    LoadStoredResults(player->activeChallenge);
    if (WebManager::instance != nullptr) {
        WebManager::instance->IncreaseCounters(player->activeChallenge);
    }
    if (StartsThroughAd()) {
        // Without this, a window still open after the ad would ignore further presses.
        pressed_ = false;
        return;
    }
    EnterChallenge();
}

}  // namespace zintra
