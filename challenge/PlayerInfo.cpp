/*
 * Fills a window with the active player's totals and blocks the map's controls while it is open.
 * Each enabling rebuilds the section names from the scene objects, picks the list for the current
 * game mode, sums the player's records against it and writes the results to the labels. Closing
 * plays the clip first and then gives the controls back.
 */
#include "challenge/PlayerInfo.h"

#include "challenge/MapControls.h"
#include "challenge/PlayerTotals.h"
#include "challenge/ShownPlayerName.h"
#include "challenge/Tester.h"
#include "core/PanelControl.h"
#include "core/ZintraInfo.h"
#include "platform/animation/Animation.h"

namespace zintra {
namespace {

std::vector<std::string> SectionNames(const std::vector<engine::Handle<engine::GameObject>>& maps) {
    std::vector<std::string> names;
    for (const auto& section : maps) {
        // A section object that is gone adds no name, so the result can be shorter than the input.
        if (const engine::GameObject* alive = section.Get()) {
            names.push_back(alive->name());
        }
    }
    return names;
}

}  // namespace

void PlayerInfo::OnEnable() {
    SetMapControlsUsable(buttonSettings, buttonPlayerInfo, islandInfo, false);
    // Both lists have to be rebuilt before ShowTotals, which matches records against these names.
    islandsKids = SectionNames(mapsForKids);
    islandsAdults = SectionNames(mapsForAdults);
    ShowTotals();
}

void PlayerInfo::ShowTotals() {
    const ZintraInfo* player = ZintraInfo::instance;
    // Without a player record the labels keep the text they had.
    if (player == nullptr) {
        return;
    }
    // It outlives the call and lets the reference below bind without copying a list. A game mode
    // that is neither "adults" nor "kids" ends up here and shows 0 chapters, "0/0" stars and "---"
    // for success.
    static const std::vector<std::string> kNoSections;
    const std::vector<std::string>& sections = player->gameMode == "adults" ? islandsAdults
                                               : player->gameMode == "kids" ? islandsKids
                                                                            : kNoSections;
    const PlayerTotals totals = SumPlayerTotals(player->challenges, sections);
    SetLabelText(playerName, IsTester(player->playerName) ? "Welkap Playing"
                                                          : ShownPlayerName(player->playerName));
    SetLabelText(totalChapters, std::to_string(totals.chapters));
    SetLabelText(totalScore, std::to_string(totals.score));
    SetLabelText(totalStars, totals.StarsLine());
    SetLabelText(totalSuccess, totals.SuccessLine());
    SetLabelText(totalAttempts, std::to_string(totals.attempts));
}

void PlayerInfo::CloseWindow() {
    StartSequence(Closing());
}

engine::Sequence PlayerInfo::Closing() {
    auto* found = gameObject().GetComponentInChildren<engine::Animation>();
    const engine::Handle<engine::GameObject> animated(found == nullptr ? nullptr
                                                                       : &found->gameObject());
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(animated, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[animated] { return IsObjectAnimating(animated); }};
    // Comes after the clip, so the map's controls stay blocked while the window is still closing.
    SetMapControlsUsable(buttonSettings, buttonPlayerInfo, islandInfo, true);
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
