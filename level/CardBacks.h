#pragma once

#include "level/LevelTypes.h"

namespace zintra {

// The face-down symbol of a playing card in a style. Each style has a symbol
// of its own, so that styles tell apart at a glance; the plain ones keep the
// question mark. Styles that draw their back in one picture set it themselves.
const char* PlayingCardBack(CardType style);

}  // namespace zintra
