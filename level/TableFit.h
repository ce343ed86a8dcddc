#pragma once

#include "platform/GameObject.h"

namespace zintra {

// The table that the challenge scene lays every level on.
inline constexpr const char* kTablePath = "Canvas/Challenge/Table";
// The part of the table that its picture draws, inside the picture's shadow;
// without it the whole table rectangle is used.
inline constexpr const char* kPlayAreaName = "Play Area";

// Scales and centres a level so that its cards, with the target or sound
// card, use the table's width or height, whichever binds first, with the
// layout's own gap round them. Moving and turning layouts are fitted with
// their whole motion, so their cards stay on the table as they move. Only
// the level object's own placement changes, never the cards' positions.
void FitLevelToTable(engine::GameObject& level, const engine::GameObject& table);

// The table's play area, or the table itself.
const engine::GameObject& PlayAreaOf(const engine::GameObject& table);

}  // namespace zintra
