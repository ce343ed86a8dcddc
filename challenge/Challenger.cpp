/*
 * Shows a map node's state each time it is enabled, from the active player's record. Stars and
 * layer colours are set first, then the tester and first-node exceptions can open the node. Last,
 * the node compares itself with the next challenge of the mode and, on a match, starts the delayed
 * unlock sequence.
 */
#include "challenge/Challenger.h"

#include "challenge/Tester.h"
#include "core/FeedbackSounds.h"
#include "core/PanelControl.h"
#include "core/ZintraInfo.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zintra {
namespace {

constexpr const char* kUnlockClip = "UnlockChallengeTM";

void Tint(engine::GameObject* object, engine::Color32 color) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->color = color;
    }
}

void Tint(const engine::Handle<engine::GameObject>& object, engine::Color32 color) {
    Tint(object.Get(), color);
}

// The next challenge of the player's mode, as the map builder found it.
const std::string* NextChallenge(const ZintraInfo& info) {
    // The pointer refers into the record itself; any other mode gives null, and then no node
    // starts its own unlock.
    if (info.gameMode == "adults") {
        return &info.firstAdultsChallenge;
    }
    if (info.gameMode == "kids") {
        return &info.firtKidsChallenge;
    }
    return nullptr;
}

}  // namespace

void Challenger::OnEnable() {
    alias = gameObject().name();
    const ZintraInfo* info = ZintraInfo::instance;
    if (info == nullptr) {
        engine::Log::Error("Challenger " + alias + ": no player record to read");
    }
    stars = info != nullptr ? info->GetChallengeStars(alias) : 0;
    Tint(star1, stars >= 1 ? starOn : starOff);
    Tint(star2, stars >= 2 ? starOn : starOff);
    Tint(star3, stars == 3 ? starOn : starOff);
    // Replaces whatever value the field held, so the record decides anew at each enable.
    unlocked = info != nullptr && info->GetAliasData(alias);
    ShowLayers(unlocked);
    // availableSoon cancels the tester's access but not that of a first node.
    const bool tester = info != nullptr && IsTester(info->playerName) && !availableSoon;
    if (tester || firstChallenge) {
        unlocked = true;
        ShowLayers(true);
    }
    const std::string* next = info != nullptr ? NextChallenge(*info) : nullptr;
    if (next != nullptr && *next == alias && !availableSoon && !firstChallenge) {
        UnlockMeNow();
    }
}

void Challenger::ShowLayers(bool open) {
    engine::GameObject* outer = gameObject().GetChild(0);
    Tint(outer, open ? darkGreen : darkRed);
    Tint(outer != nullptr ? outer->GetChild(0) : nullptr, open ? lightGreen : lightRed);
    if (auto* number = gameObject().GetComponentInChildren<engine::Text>()) {
        number->color = white;
    }
}

void Challenger::UnlockMeNow() {
    StartSequence(Unlocking());
}

engine::Sequence Challenger::Unlocking() {
    co_await engine::WaitSeconds{delay};
    // The sequence spans frames, so it keeps the node by handle and the wait below holds its own
    // copy.
    const engine::Handle<engine::GameObject> node(&gameObject());
    PlayObjectClip(node, kUnlockClip);
    FeedbackSounds::Play(Feedback::Unlock);
    co_await engine::WaitWhile{[playing = node] { return IsObjectAnimating(playing); }};
    // Set last: with the default delay, the field keeps its earlier value for 1.5 seconds plus the
    // time the clip plays.
    unlocked = true;
}

}  // namespace zintra
