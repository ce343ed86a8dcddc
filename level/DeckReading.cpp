/*
 * Turns the children of a deck object into a list of pictures or sounds. Both list functions share
 * one template, which takes the function that reads a single child.
 */
#include "level/DeckReading.h"

#include <algorithm>

#include "platform/audio/AudioPlayer.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

template <class Item, class Read>
std::vector<Item> ReadChildren(const engine::GameObject* deck, int count, Read read) {
    std::vector<Item> items;
    if (deck == nullptr) {
        return items;
    }
    // Asking for 8 items from a deck of 5 gives 5. A negative count is kept out of reserve below,
    // where the cast would make it huge, and the loop then does not run.
    const int available = std::min(count, deck->ChildCount());
    items.reserve(static_cast<std::size_t>(std::max(available, 0)));
    for (int i = 0; i < available; ++i) {
        // A child without an item still adds a null entry, so entry i always comes from child i.
        items.push_back(read(*deck->GetChild(i)));
    }
    return items;
}

}  // namespace

engine::Picture PictureOf(const engine::GameObject& card) {
    const auto* image = card.GetComponent<engine::Image>();
    return image != nullptr ? image->picture : nullptr;
}

engine::Sound SoundOf(const engine::GameObject& card) {
    const auto* player = card.GetComponent<engine::AudioPlayer>();
    return player != nullptr ? player->clip : nullptr;
}

std::vector<engine::Picture> PicturesOf(const engine::GameObject* deck, int count) {
    return ReadChildren<engine::Picture>(deck, count, PictureOf);
}

std::vector<engine::Sound> SoundsOf(const engine::GameObject* deck, int count) {
    return ReadChildren<engine::Sound>(deck, count, SoundOf);
}

}  // namespace zintra
