#pragma once

#include <vector>

#include "platform/Assets.h"
#include "platform/GameObject.h"

namespace zintra {

// A deck is an object whose children each carry one picture (on their image)
// or one sound (on their audio player); child i of every deck of a level
// belongs to the same card picture.

// The picture on the card's image, or null when it has none.
engine::Picture PictureOf(const engine::GameObject& card);
// The clip of the card's audio player, or null when it has none.
engine::Sound SoundOf(const engine::GameObject& card);

// The pictures (sounds) of children 0 to count - 1, as far as the deck has them.
std::vector<engine::Picture> PicturesOf(const engine::GameObject* deck, int count);
std::vector<engine::Sound> SoundsOf(const engine::GameObject* deck, int count);

}  // namespace zintra
