/*
 * Starts a challenge template without the map's pop-up. Both public starts go through the same
 * preparation: the template name becomes a node name, and the choice is written to the static
 * state in Welkap and to the player record. The scene is requested only after that succeeds, so
 * the challenge scene finds the state already filled. The starts differ only in how they load the
 * scene.
 */
#include "challenge/ChallengeStart.h"

#include <cctype>

#include "ads/AdManager.h"
#include "challenge/ChallengeEntry.h"
#include "challenge/Challenger.h"
#include "challenge/NodeColours.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

std::string TitleCase(const std::string& word) {
    std::string title;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        // The cast to unsigned char matters: the cctype functions are undefined for negative char
        // values.
        title += static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return title;
}

// The node's results and colour into the global state, the start into the
// player record.
bool RecordStart(const std::string& templateName) {
    // Checked before anything is written, so a start without a record leaves the global state as
    // it was.
    ZintraInfo* player = ZintraInfo::instance;
    if (player == nullptr) {
        engine::Log::Error("No player record: the challenge " + templateName + " cannot start");
        return false;
    }
    const std::string node = NodeNameForTemplate(templateName);

    Welkap::activeChallenge = node;
    const int colour = engine::Random::Range(0, static_cast<int>(kNodeColours.size()));
    Welkap::challengeBackground =
        Welkap::HexToColor32(kNodeColours[static_cast<std::size_t>(colour)]);
    LoadStoredResults(node);

    player->activeChallenge = node;
    player->realChallenge = templateName;
    player->SavePlayerData();
    player->AddChallengeData();
    engine::Log::Debug("Start Challenge " + templateName + " as " + node);
    return true;
}

// No demo entry is the last of a map.
void MarkNotLastChallenge() {
    Welkap::lastChallenge = false;
    engine::Engine::Current().settings().SetString("_lastChallenge", "false");
}

bool PrepareChallenge(const std::string& templateName) {
    if (!RecordStart(templateName)) {
        return false;
    }
    MarkNotLastChallenge();
    return true;
}

}  // namespace

// The map's node that starts the template gives the name; a template that no
// node starts is named the way the map names its chapters.
std::string NodeNameForTemplate(const std::string& templateName) {
    // Searches the loaded scene, so the result depends on which scene is current; the first
    // matching node wins.
    for (const Challenger* node :
         engine::Engine::Current().SceneRoot().GetComponentsInChildren<Challenger>()) {
        if (node->loadChallenge == templateName) {
            return node->gameObject().name();
        }
    }
    // The last underscore splits the name: "BIG_SEA_007" gives "Big_sea Island - Chapter 7".
    const auto underscore = templateName.rfind('_');
    if (underscore != std::string::npos && underscore > 0 && underscore + 1 < templateName.size()) {
        const std::string digits = templateName.substr(underscore + 1);
        // Five digits at most keep std::stoi within int; a longer or non-numeric suffix falls
        // through to Chapter 1 with the template name unchanged.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 6) {
            return TitleCase(templateName.substr(0, underscore)) + " Island - Chapter " +
                   std::to_string(std::stoi(digits));
        }
    }
    return templateName + " Island - Chapter 1";
}

bool StartChallenge(const std::string& templateName) {
    if (!PrepareChallenge(templateName)) {
        return false;
    }
    engine::Engine::Current().LoadScene("Challenge");
    return true;
}

bool StartChallengeNow(const std::string& templateName) {
    // The && skips the load when preparation fails.
    return PrepareChallenge(templateName) && engine::Engine::Current().LoadSceneNow("Challenge");
}

}  // namespace zintra
