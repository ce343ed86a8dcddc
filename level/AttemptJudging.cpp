/*
 * Collects the cards that turn up into an attempt and judges it once enough are up.
 * ListenerOpenCard raises openCards and stores the card in the next of four slots, then MatchCards
 * compares the count with the match size of the game type. At that size the verdict goes into
 * match, a sound plays and CloseAllCards starts as a sequence.
 */
#include <array>
#include <string>

#include "core/FeedbackSounds.h"
#include "level/LevelManager.h"
#include "platform/Log.h"

namespace zintra {

void LevelManager::ListenerOpenCard(engine::GameObject* go) {
    const int turned = openCards;
    ++openCards;
    // The index is the count before this card, so the first card goes to index 0; a fifth is
    // counted but stored nowhere.
    if (engine::Handle<engine::GameObject>* slot = AttemptSlot(turned)) {
        *slot = go;
    }
    MatchCards();
}

void LevelManager::FillCards(engine::GameObject* go) {
    // Overwrites the slot of the card counted last: with openCards at 2 that is card2. At 0 the
    // index is -1 and nothing is stored.
    if (engine::Handle<engine::GameObject>* slot = AttemptSlot(openCards - 1)) {
        *slot = go;
    }
}

void LevelManager::ListenerTargetCardOpened(engine::GameObject* go) {
    target = go;
}

void LevelManager::MatchCards() {
    if (mainType == selectMainType::DiceMath) {
        // No rule judges these turns: the cards stay up.
        engine::Log::Error(std::string(kGameTypeNotImplemented));
        return;
    }
    const int k = MatchSize(gameType);
    // Tests for equality, so with a size of 2 the second card is judged and a count of 3 brings no
    // further verdict.
    if (k == 0 || openCards != k) {
        return;
    }
    match = AttemptIsHit();
    FeedbackSounds::Play(match ? Feedback::Match : Feedback::Miss);
    StartSequence(CloseAllCards());
}

// Cards go by the names of their pictures; so does the target while it is
// face-up. A card destroyed during the attempt matches nothing.
bool LevelManager::AttemptIsHit() const {
    const int k = MatchSize(gameType);
    if (mainType == selectMainType::ClassicZintra) {
        return AllAlike(k);
    }
    const engine::GameObject* judged = target.Get();
    return judged != nullptr && AllNamed(k, judged->name());
}

bool LevelManager::AllNamed(int count, const std::string& name) const {
    for (int i = 0; i < count; ++i) {
        const engine::GameObject* card = AttemptCard(i);
        if (card == nullptr || card->name() != name) {
            return false;
        }
    }
    return true;
}

bool LevelManager::AllAlike(int count) const {
    const engine::GameObject* first = AttemptCard(0);
    return first != nullptr && AllNamed(count, first->name());
}

engine::Handle<engine::GameObject>* LevelManager::AttemptSlot(int index) {
    // The array is local but holds the addresses of members, so the returned pointer outlives it.
    const std::array slots{&card1, &card2, &card3, &card4};
    return index >= 0 && index < static_cast<int>(slots.size())
               ? slots[static_cast<std::size_t>(index)]
               : nullptr;
}

engine::GameObject* LevelManager::AttemptCard(int index) const {
    const std::array slots{&card1, &card2, &card3, &card4};
    return index >= 0 && index < static_cast<int>(slots.size())
               ? slots[static_cast<std::size_t>(index)]->Get()
               : nullptr;
}

}  // namespace zintra
