#pragma once

#include "platform/GameObject.h"

namespace zintra {

// Colours the challenge scene's table so that it sets apart every card body
// of the card's level from the table, over the challenge background. Each
// card calls it once restyled, so the last card's call sees every style.
// Outside the challenge scene, without a table, nothing is done.
void ShadeTableFor(const engine::GameObject& card);

}  // namespace zintra
