/*
 * Decides how a challenge start goes on and carries it out. LoadStoredResults prepares the global
 * results, StartsThroughAd chooses between a rewarded video and a direct start, and EnterChallenge
 * adds the visit and changes the scene. The chapter count and the mark for a video still due live
 * in the settings store, so they carry over from one start to the next.
 */
#include "challenge/ChallengeEntry.h"

#include "ads/AdManager.h"
#include "core/OwedChallengeRecord.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

}  // namespace

void LoadStoredResults(const std::string& challenge) {
    const ZintraInfo* player = ZintraInfo::instance;
    Welkap::currentChallengeScore = player == nullptr ? 0 : player->GetChallengeScore(challenge);
    Welkap::currentChallengeStars = player == nullptr ? 0 : player->GetChallengeStars(challenge);
    Welkap::currentChallengeSuccess =
        player == nullptr ? 0 : player->GetChallengeSuccess(challenge);
}

bool StartsThroughAd() {
    if (!Welkap::adsReady || ZintraInfo::instance == nullptr ||
        ZintraInfo::instance->gameMode == "kids") {
        engine::Log::Debug("Start Challenge without an Ad...");
        return false;
    }
    if (Settings().Has("_showAd")) {
        engine::Log::Debug("Start a Rewarded Ad: _showAd...");
    } else {
        Settings().SetInt("_chaptersPlayed", Settings().GetInt("_chaptersPlayed") + 1);
        // With an interval of 3, the starts counted 3, 6 and 9 ask for a video.
        const int played = Settings().GetInt("_chaptersPlayed");
        // An interval of 0 or below never asks.
        if (Welkap::adsInterval <= 0 || played % Welkap::adsInterval != 0) {
            return false;
        }
        // While this mark stands, later starts take the branch above and ask again without raising
        // the count.
        Settings().SetString("_showAd", "true");
        engine::Log::Debug("Start a Rewarded Ad: Welkap.adsInterval...");
    }
    // The video's completion enters the challenge and adds the record then.
    OweChallengeRecord();
    // The record is owed before the video is asked for, so a completion finds it in place.
    if (AdManager::instance != nullptr && AdManager::instance->ShowRewardedAd()) {
        return true;
    }
    // The caller now goes on to EnterChallenge, which adds the record itself, so the owed one must
    // not remain beside it.
    ForgetOwedChallengeRecord();
    engine::Log::Debug("No Rewarded Ad could be shown -> Start Challenge without an Ad...");
    return false;
}

void EnterChallenge() {
    if (ZintraInfo* player = ZintraInfo::instance) {
        player->AddChallengeData();
    }
    engine::Engine::Current().LoadScene("Challenge");
}

}  // namespace zintra
