#pragma once

#include "level/LevelTypes.h"

namespace zintra {

class CardLook;

// Gives a card the look of a face style: first what the style sets on every
// card, then what it sets on the card's kind (target card, or playing and
// sound cards). Flat sets nothing; Outline draws the Roundy body.
void ApplyCardStyle(CardType style, CardLook& look);

}  // namespace zintra
