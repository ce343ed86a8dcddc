/*
 * Resolves named text parameters to strings at the moment they are asked for, from the player
 * record and the global state, and keeps nothing between calls. The challenge resolver answers
 * three result names itself and hands other names on to the player-name resolver.
 */
#include "challenge/ChallengeInfoParameters.h"

#include "challenge/ShownPlayerName.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"

namespace zintra {

std::optional<std::string> PlayerNameParameter(const std::string& name) {
    if (name != "PLAYERNAME" || ZintraInfo::instance == nullptr) {
        return std::nullopt;
    }
    return ShownPlayerName(ZintraInfo::instance->playerName);
}

std::optional<std::string> StarScoreParameter(const std::string& name) {
    if (name != "STARSCORE") {
        return std::nullopt;
    }
    return std::to_string(Welkap::secondStarScore);
}

std::optional<std::string> ChallengeInfoParameter(const std::string& name) {
    const ZintraInfo* player = ZintraInfo::instance;
    if (player == nullptr) {
        return std::nullopt;
    }
    // Names the unlocked node last opened, since ChallengeLoader::SaveWelkap sets it; opening a
    // locked node leaves it, and so these results, unchanged.
    const std::string& challenge = Welkap::activeChallenge;
    if (name == "BESTSCORE") {
        return std::to_string(player->GetChallengeScore(challenge));
    }
    if (name == "TOTALVISITS") {
        return std::to_string(player->GetChallengeVisits(challenge));
    }
    if (name == "SUCCESS") {
        return std::to_string(player->GetChallengeSuccess(challenge));
    }
    return PlayerNameParameter(name);
}

}  // namespace zintra
