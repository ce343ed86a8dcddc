/*
 * Handles taps on a card: FlipCard asks RefusesTap, turns the card up and raises OpenCardEvent,
 * through which the level controller collects it. The card never turns itself back; the level does
 * that when the attempt closes.
 */
#include "level/CardController.h"

#include <string>

#include "level/CardFace.h"
#include "level/LevelManager.h"
#include "level/TargetCardController.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace zintra {

void CardController::OnFirstFrame() {
    isClosed = true;
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->cardsAreValid) {
        return;
    }
    // Without a valid level nothing is subscribed, so a turn would be neither counted nor judged.
    OpenCardEvent.AddListener(level, &LevelManager::ListenerOpenCard);
}

void CardController::OnDestroy() {
    OpenCardEvent.RemoveAllListeners();
}

void CardController::FlipCard() {
    if (RefusesTap()) {
        return;
    }
    PlayCardClip(gameObject(), "OpenCard");
    // Marked open before the event, so listeners already find the card face-up.
    isClosed = false;
    OpenCardEvent.Invoke(&gameObject());
}

// The tests run in this order; the first that holds refuses the tap.
bool CardController::RefusesTap() const {
    // A second finger on the glass is not a deliberate turn.
    if (const int touches = engine::Input::TouchCount(); touches != 1) {
        engine::Log::Debug("FlipCard: " + std::to_string(touches) + " touches");
        return true;
    }
    // A closing card is marked closed as soon as its clip starts, so isClosed alone would let it
    // be tapped in mid-turn.
    if (IsCardAnimating(gameObject())) {
        return true;
    }
    const LevelManager* level = LevelManager::Instance();
    return level == nullptr || TableRefuses(*level) || !isClosed;
}

bool CardController::TableRefuses(const LevelManager& level) const {
    // With a limit of 2, a third tap is refused until CloseAllCards sets the count back to 0.
    if (level.openCards >= level.maxOpenCards) {
        return true;
    }
    if (level.mainType == selectMainType::SoundZintra && !level.firstSound) {
        return true;
    }
    if (!level.levelStarted) {
        return true;
    }
    if (level.mainType == selectMainType::TargetZintra) {
        const engine::GameObject* target = level.SpecialCard();
        const auto* targetCard =
            target != nullptr ? target->GetComponent<TargetCardController>() : nullptr;
        // Without a target card nothing could be judged.
        return targetCard == nullptr || targetCard->isClosed;
    }
    return false;
}

}  // namespace zintra
