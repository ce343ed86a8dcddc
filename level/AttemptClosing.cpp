/*
 * Closes a judged attempt as a timed sequence: CloseAllCards blocks input, leaves the cards up for
 * a moment, turns them and the target down, then branches on match into CloseHit or CloseMiss.
 * Both branches read and reorder the same deck lists, whose front entry is the picture now sought.
 * The match flag must be set before the sequence starts and must hold until its end, because the
 * card looks and the target's handling depend on it too. Each branch finishes in EndAttempt, which
 * clears the flag and gives input back.
 */
#include <algorithm>
#include <vector>

#include "challenge/ChallengeManager.h"
#include "core/LevelResult.h"
#include "core/PanelControl.h"
#include "level/CardController.h"
#include "level/CardFace.h"
#include "level/LevelManager.h"
#include "level/TargetCardController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

using engine::Log;

// How long a judged attempt stays up, and the level's last hit before the
// level-end sequence.
constexpr double kCloseDelaySeconds = 0.5;
constexpr float kSoundDelaySeconds = 0.5f;
constexpr engine::Color32 kVanished{255, 255, 255, 0};
constexpr int kAttemptSlots = 4;

// Drops the picture or sound just matched, so the next entry becomes the front. The emptiness test
// is needed because erasing at begin() of an empty vector is undefined.
template <class T>
void RemoveFirst(std::vector<T>& list) {
    if (!list.empty()) {
        list.erase(list.begin());
    }
}

// Puts the front entry behind the others and keeps their order: A, B, C becomes B, C, A. A single
// entry stays where it is, so the same picture is sought again.
template <class T>
void MoveFirstToEnd(std::vector<T>& list) {
    if (!list.empty()) {
        std::rotate(list.begin(), list.begin() + 1, list.end());
    }
}

}  // namespace

engine::Sequence LevelManager::CloseAllCards() {
    SetInputBlocked(true);
    co_await engine::WaitSeconds{kCloseDelaySeconds};
    // The count restarts before the cards turn, so the next card opened goes into the first slot.
    // From here the blocker, no longer the maxOpenCards test, holds back further taps.
    openCards = 0;
    for (int i = 0; i < kAttemptSlots; ++i) {
        // Slots are read through AttemptCard, which gives null for a card destroyed during the
        // wait; that slot is skipped.
        if (engine::GameObject* card = AttemptCard(i)) {
            CloseCard(card);
        }
    }
    TurnTargetDown();
    if (match) {
        co_await CloseHit();
    } else {
        co_await CloseMiss();
    }
}

void LevelManager::CloseCard(engine::GameObject* card) {
    if (card == nullptr) {
        return;
    }
    if (match) {
        ShowMatched(*card);
    }
    PlayCardClip(*card, "CloseCard");
    if (auto* controller = card->GetComponent<CardController>()) {
        // A matched card is marked closed as well, so RefusesTap would accept it again; the button
        // disabled in ShowMatched is what keeps it out of play.
        controller->isClosed = true;
    }
}

// A matched card turns face-down in its matched look and takes no more taps.
void LevelManager::ShowMatched(engine::GameObject& card) const {
    if (auto* button = card.GetComponent<engine::Button>()) {
        button->SetInteractable(false);
    }
    const auto* look = card.GetComponent<CardController>();
    if (auto* body = card.GetComponent<engine::Image>()) {
        // Only one look is applied. With vanish and customColor both set, the body turns
        // transparent and cardColor is ignored; a card without a CardController turns gold.
        if (look != nullptr && look->vanish) {
            body->color = kVanished;
        } else if (look != nullptr && look->customColor) {
            body->color = look->cardColor;
        } else if (look != nullptr && look->customImage) {
            body->picture = look->cardImage;
        } else if (look == nullptr || !look->originalColor) {
            body->color = gold;
        }
    }
    if (engine::GameObject* decoration = card.GetChild(0)) {
        if (auto* image = decoration->GetComponent<engine::Image>()) {
            image->SetEnabled(false);
        }
    }
}

// In easy target mode a missed target stays face-up; it is turned down in
// the bookkeeping all the same, so that it turns up again.
void LevelManager::TurnTargetDown() {
    engine::GameObject* card = target.Get();
    if (card == nullptr || mainType == selectMainType::SoundZintra) {
        return;
    }
    // A hit turns the target down even in easy mode, since its picture is about to change.
    if (!easyTargetGame || match) {
        PlayCardClip(*card, "CloseCard");
    }
    if (auto* targetCard = card->GetComponent<TargetCardController>()) {
        targetCard->isClosed = true;
    }
}

engine::Sequence LevelManager::CloseHit() {
    ++hits;
    // The lists advance together, one entry per hit, so that their fronts keep belonging to the
    // same round. This comes before the emptiness test: with one picture left, the hit empties
    // deckList and completes the level.
    RemoveFirst(deckList);
    if (mainType == selectMainType::SoundZintra) {
        RemoveFirst(audioList);
        Log::Debug("audioList.Remove (audioList[0])");
    }
    if (doubleDecker) {
        RemoveFirst(doubleDeckList);
    }
    if (deckList.empty()) {
        co_await CompleteLevel();
        co_return;
    }
    // Without a live target there is nothing to refresh, but the attempt must still end here or
    // input would stay blocked.
    if (!target) {
        EndAttempt();
        co_return;
    }
    if (mainType != selectMainType::SoundZintra) {
        // The picture may change only once the closing clip has ended; otherwise the next one
        // would show while the card is still turning.
        co_await WaitForTarget();
    }
    RefreshTarget();
}

engine::Sequence LevelManager::CloseMiss() {
    ++missed;
    // A sound level keeps its sound after a miss.
    if (target && mainType != selectMainType::SoundZintra) {
        co_await WaitForTarget();
        if (easyTargetGame) {
            // In easy mode the deck is left alone, so the missed picture remains the one sought.
            refreshTarget = false;
        } else {
            MoveTargetPictureToEnd();
        }
        FlipTargetCard.Invoke();
    }
    EndAttempt();
}

// Every picture is matched: the challenge takes over half a second later.
engine::Sequence LevelManager::CompleteLevel() {
    // Cleared before the wait, so that TableRefuses turns down taps from this moment on.
    levelStarted = false;
    engine::GameObject* buttons = engine::Engine::Current().Find("Canvas/Panel Main/Panel Buttons");
    if (buttons != nullptr) {
        PlayObjectClip(buttons, "ClosePanel");
    } else {
        Log::Error("Level completed: no Canvas/Panel Main/Panel Buttons to close");
    }
    co_await engine::WaitSeconds{kCloseDelaySeconds};
    // The last hit is already counted, as CloseHit raises hits before it comes here. A missing
    // challenge controller is only logged, so EndAttempt still runs.
    HandOverResult();
    EndAttempt();
}

void LevelManager::HandOverResult() const {
    ChallengeManager* challenge = ChallengeManager::Instance();
    if (challenge == nullptr) {
        Log::Error("Level completed without a challenge controller: its result counts nowhere");
        return;
    }
    challenge->LevelCompleted(MakeLevelResult(hits, missed, levelTime));
}

engine::Sequence LevelManager::WaitForTarget() {
    // The condition holds its own copy of the handle and keeps watching the same card even if
    // target is reassigned during the wait.
    co_await engine::WaitWhile{[card = target] { return IsObjectAnimating(card); }};
}

// The target shows the next picture and turns up again.
void LevelManager::RefreshTarget() {
    if (engine::GameObject* card = target.Get(); card != nullptr && !deckList.empty()) {
        if (mainType == selectMainType::SoundZintra) {
            RefreshSound(*card);
        } else if (doubleDecker && !doubleDeckList.empty()) {
            ShowOnFace(*card, doubleDeckList.front());
        } else {
            ShowOnFace(*card, deckList.front());
        }
    }
    // Reset before the event is raised, so that a target reported by a listener during the call is
    // not wiped. Until one is reported, AttemptIsHit finds no target and judges a miss.
    target.Reset();
    if (easyTargetGame) {
        refreshTarget = true;
    }
    FlipTargetCard.Invoke();
    EndAttempt();
}

// In a sound level the target is the sound card's face; the card itself
// carries the audio player.
void LevelManager::RefreshSound(engine::GameObject& face) {
    engine::GameObject* soundCard = face.parent();
    auto* player = soundCard != nullptr ? soundCard->GetComponent<engine::AudioPlayer>() : nullptr;
    if (player != nullptr && !audioList.empty()) {
        player->clip = audioList.front();
    }
    if (auto* image = face.GetComponent<engine::Image>()) {
        // Relies on RefreshTarget having checked that deckList is not empty; front() has no check
        // of its own.
        image->picture = deckList.front();
    }
    // The face needs the new picture's name because AttemptIsHit compares the cards with the
    // target by name.
    NameAfter(face, deckList.front());
    Invoke("PlaySound", kSoundDelaySeconds);
}

void LevelManager::MoveTargetPictureToEnd() {
    MoveFirstToEnd(deckList);
    if (doubleDecker) {
        MoveFirstToEnd(doubleDeckList);
    }
    // The target shows the second deck in a double-decker level, yet both decks are rotated so
    // that their entries stay paired.
    const auto& shown = doubleDecker ? doubleDeckList : deckList;
    if (engine::GameObject* card = target.Get(); card != nullptr && !shown.empty()) {
        ShowOnFace(*card, shown.front());
    }
}

void LevelManager::EndAttempt() {
    match = false;
    SetInputBlocked(false);
}

void LevelManager::SetInputBlocked(bool blocked) {
    if (engine::GameObject* blocker = inputBlocker.Get()) {
        blocker->SetActive(blocked);
    }
}

}  // namespace zintra
