/*
 * Turns the whole table over around the preview and asks the special card to flip. Each call
 * toggles the cards: from a closed table the first call shows them and the second hides them,
 * which in a sound level can lead on to the first sound.
 */
#include "level/CardController.h"
#include "level/CardFace.h"
#include "level/LevelManager.h"
#include "level/TargetCardController.h"
#include "platform/Log.h"

namespace zintra {
namespace {

constexpr double kFirstSoundDelaySeconds = 0.5;

}  // namespace

void LevelManager::OpenOrCloseAll() {
    StartSequence(OpenCloseAll());
}

engine::Sequence LevelManager::OpenCloseAll() {
    for (const auto& handle : cards) {
        engine::GameObject* card = handle.Get();
        auto* controller = card != nullptr ? card->GetComponent<CardController>() : nullptr;
        if (controller == nullptr) {
            continue;
        }
        PlayCardClip(*card, controller->isClosed ? "OpenCard" : "CloseCard");
        controller->isClosed = !controller->isClosed;
        // Ends as the state of the last card that has a controller; with none it keeps its old
        // value, so an empty table does not count as newly closed.
        isClosed = controller->isClosed;
    }
    // A sound level's first sound plays once the preview has closed the cards.
    if (mainType == selectMainType::SoundZintra && isClosed && !firstSound) {
        co_await engine::WaitSeconds{kFirstSoundDelaySeconds};
        PlaySound();
    }
    co_await engine::NextFrame{};
}

void LevelManager::PlaySound() {
    engine::GameObject* soundCard = SpecialCard();
    if (soundCard == nullptr) {
        engine::Log::Error("PlaySound: level " + gameObject().name() + " has no Sound Card");
        return;
    }
    soundCard->SendMessage("FlipCard");
}

void LevelManager::AutoFlipTargetCard() {
    FlipTargetCard.Invoke();
}

engine::GameObject* LevelManager::SpecialCard() const {
    engine::GameObject* slot = gameObject().GetChild(1);
    // MorphCards puts the card into a container shortly after creation, so the answer changes and
    // should be looked up afresh.
    if (slot == nullptr || slot->GetComponent<TargetCardController>() != nullptr) {
        return slot;
    }
    return slot->GetChild(0);
}

}  // namespace zintra
