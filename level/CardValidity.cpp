/*
 * Decides whether a level can be dealt, and logs the reason when it cannot. CheckValidCards runs
 * three checks in order and stops at the first failure, leaving the result in cardsAreValid. The
 * first looks for the pieces of the table, the second compares the card total with the match size
 * and the deck, and the third walks the decks child by child. The later checks build on the
 * earlier ones, so their order matters.
 */
#include <string>

#include "level/DeckReading.h"
#include "level/LevelManager.h"
#include "platform/Log.h"

namespace zintra {
namespace {

using engine::Log;

// What one deck of a level has to give: an item for each of its first
// `needed` children.
struct DeckDemand {
    const engine::GameObject* deck;
    // A minimum, not an exact count: further children of the deck are neither needed nor looked
    // at.
    int needed;
    std::string deckName;  // "Deck", "Double Deck", "Sound Deck"
    std::string itemName;  // "picture", "sound"
    std::string levelName;
    std::string levelKind;  // main type and match size
};

// Tests from cheap to detailed: the deck exists, it has enough children, and each needed child has
// its item. The count must be tested before the loop, because the loop dereferences GetChild(i)
// for every i below needed.
template <class HasItem>
bool DeckMeets(const DeckDemand& demand, HasItem hasItem) {
    const engine::GameObject* deck = demand.deck;
    if (deck == nullptr) {
        Log::Error(demand.deckName + " Error: no " + demand.deckName + " set for level " +
                   demand.levelName + " (" + demand.levelKind + ")");
        return false;
    }
    if (deck->ChildCount() < demand.needed) {
        Log::Error(std::to_string(deck->ChildCount()) + " " + demand.deckName +
                   " Cards -> NOT VALID for " + demand.levelKind + " -> You need " +
                   std::to_string(demand.needed) + " Cards in the " + demand.deckName + "!");
        return false;
    }
    for (int i = 0; i < demand.needed; ++i) {
        const engine::GameObject& child = *deck->GetChild(i);
        if (!hasItem(child)) {
            Log::Error(demand.deckName + " Error: child " + std::to_string(i) + " (" +
                       child.name() + ") of " + deck->name() + " has no " + demand.itemName);
            return false;
        }
    }
    return true;
}

// False both for a child without an image and for one whose image has no picture, since PictureOf
// returns null for each.
bool HasPicture(const engine::GameObject& child) {
    return PictureOf(child) != nullptr;
}
bool HasSound(const engine::GameObject& child) {
    return SoundOf(child) != nullptr;
}

}  // namespace

void LevelManager::CheckValidCards() {
    // The && stops at the first false, so one failure does not set off errors from the later
    // checks. It also means that the deck is set and the match size is not 0 once DecksCarryEnough
    // runs.
    cardsAreValid = TableIsComplete() && MatchSizeFitsDeck() && DecksCarryEnough();
}

// The pieces every later rule reads: the layout, the card the main type plays
// against, and the deck.
bool LevelManager::TableIsComplete() const {
    const engine::GameObject& level = gameObject();
    if (CardLayout() == nullptr) {
        Log::Error("Cards Error: level " + level.name() + " has no card layout");
        return false;
    }
    // The extra card is recognised by count alone: with fewer than two children under the level,
    // it is taken to be absent.
    if (mainType == selectMainType::TargetZintra && level.ChildCount() < 2) {
        Log::Error("No TargetCard Detected...");
        return false;
    }
    if (mainType == selectMainType::SoundZintra && level.ChildCount() < 2) {
        Log::Error("No SoundCard Detected...");
        return false;
    }
    if (!deck) {
        Log::Error("Deck Error: no Deck set for level " + level.name() + " (" + LevelKind() + ")");
        return false;
    }
    return true;
}

bool LevelManager::MatchSizeFitsDeck() const {
    const int deckSize = deck ? deck->ChildCount() : 0;
    const int k = MatchSize(gameType);
    if (k == 0) {
        Log::Error(std::string(kGameTypeNotImplemented));
        return false;
    }
    // With a match size of 1 every card on the table needs its own picture, so 12 cards need 12
    // deck children.
    if (k == 1) {
        if (mainType != selectMainType::TargetZintra && mainType != selectMainType::SoundZintra) {
            Log::Error("Match 1 Error -> Only Valid with TargetZintra");
            return false;
        }
        if (totalCards > deckSize) {
            Log::Error(std::to_string(deckSize) + " Deck Cards -> NOT VALID for " + LevelKind() +
                       " -> You need " + std::to_string(totalCards) + " Cards in the Deck!");
            return false;
        }
        return true;
    }
    // Both tests are needed because the division rounds down: with k = 2, 12 cards need 6
    // pictures, while 13 cards also give 6 but leave one card without a partner, which the
    // remainder catches.
    if (deckSize < totalCards / k || totalCards % k != 0) {
        Log::Error("Total Cards NOT VALID for " + LevelKind());
        return false;
    }
    return true;
}

// Every deck that the lists are built from gives each needed child its
// picture or sound; the lists are then never read past their end.
bool LevelManager::DecksCarryEnough() const {
    // One count serves every deck, because entries with the same index belong together.
    const int needed = DeckEntries();
    const std::string& name = gameObject().name();
    if (!DeckMeets({deck.Get(), needed, "Deck", "picture", name, LevelKind()}, HasPicture)) {
        return false;
    }
    if (doubleDecker) {
        return DeckMeets({doubleDeck.Get(), needed, "Double Deck", "picture", name, LevelKind()},
                         HasPicture);
    }
    if (mainType == selectMainType::SoundZintra) {
        return DeckMeets({audioDeck.Get(), needed, "Sound Deck", "sound", name, LevelKind()},
                         HasSound);
    }
    return true;
}

// Gives the number of different pictures in the level: 12 cards with a match size of 3 need 4. The
// list builders use the same number, so what is checked here is what they read. Size 0 returns
// early to avoid dividing by zero.
int LevelManager::DeckEntries() const {
    const int k = MatchSize(gameType);
    if (k == 0) {
        return 0;
    }
    return k == 1 ? totalCards : totalCards / k;
}

std::string LevelManager::LevelKind() const {
    return engine::EnumName(mainType) + " " + engine::EnumName(gameType);
}

}  // namespace zintra
