/*
 * Fills the level's picture and sound lists from its decks and shuffles them. Each builder stops
 * with an error when the game type has no match size, and otherwise reads the first DeckEntries()
 * children, so the lists line up by index until they are shuffled. The builders append to the
 * lists and do not clear them, so a second call would add the same entries again.
 */
#include <vector>

#include "level/DeckReading.h"
#include "level/LevelManager.h"
#include "level/Shuffle.h"
#include "platform/Log.h"

namespace zintra {
namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& items) {
    list.insert(list.end(), items.begin(), items.end());
}

}  // namespace

void LevelManager::CreateDeckList() {
    const int k = MatchSize(gameType);
    if (k == 0) {
        engine::Log::Error(std::string(kGameTypeNotImplemented));
        return;
    }
    // The match size is also the number of cards that may be open at once.
    maxOpenCards = k;
    Append(deckList, PicturesOf(deck.Get(), DeckEntries()));
}

// The block of pictures that deckList starts with, once per copy on the table.
void LevelManager::CreateSpriteList() {
    const int k = MatchSize(gameType);
    if (k == 0) {
        engine::Log::Error(std::string(kGameTypeNotImplemented));
        return;
    }
    const std::vector<engine::Picture> block = PicturesOf(deck.Get(), DeckEntries());
    spriteList.reserve(spriteList.size() + block.size() * static_cast<std::size_t>(k));
    // With 12 cards and k = 2 the block holds 6 pictures and is added twice, which gives one entry
    // for each of the 12 cards.
    for (int copy = 0; copy < k; ++copy) {
        Append(spriteList, block);
    }
}

void LevelManager::CreateDoubleDeckList() {
    if (MatchSize(gameType) == 0) {
        engine::Log::Error(std::string(kGameTypeNotImplemented));
        return;
    }
    Append(doubleDeckList, PicturesOf(doubleDeck.Get(), DeckEntries()));
}

void LevelManager::CreateAudioDeckList() {
    if (MatchSize(gameType) == 0) {
        engine::Log::Error(std::string(kGameTypeNotImplemented));
        return;
    }
    Append(audioList, SoundsOf(audioDeck.Get(), DeckEntries()));
}

void LevelManager::ShuffleList(std::vector<engine::Picture>& deckOrSpriteList) {
    // The zintra:: prefix is needed: without it the name would find this member function, which
    // would call itself without end.
    zintra::ShuffleList(deckOrSpriteList);
}

void LevelManager::ShuffleLists(std::vector<engine::Picture>& deckList,
                                std::vector<engine::Picture>& doubleDeckList) {
    // The parameters hide the members of the same names, so the lists passed in are the ones
    // shuffled.
    zintra::ShuffleLists(deckList, doubleDeckList);
}

void LevelManager::ShuffleListAudio(std::vector<engine::Picture>& deckList,
                                    std::vector<engine::Sound>& audioDeckList) {
    zintra::ShuffleLists(deckList, audioDeckList);
}

}  // namespace zintra
