/*
 * Recolours the table from the cards of one level: it climbs from a card to its level, gathers the
 * body colours there and lets TableColour choose. Nothing is remembered between calls.
 */
#include "level/TableShade.h"

#include <vector>

#include "core/Welkap.h"
#include "level/LevelManager.h"
#include "level/MorphCards.h"
#include "level/TableContrast.h"
#include "level/TableFit.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace zintra {

namespace {

// A body drawn less than half opaque does not stand against the table.
constexpr std::uint8_t kMinShownAlpha = 128;

// The search starts at the parent, so the card itself is not taken for the level.
const engine::GameObject* LevelOf(const engine::GameObject& card) {
    for (const engine::GameObject* above = card.parent(); above != nullptr;
         above = above->parent()) {
        if (above->GetComponent<LevelManager>() != nullptr) {
            return above;
        }
    }
    return nullptr;
}

std::vector<engine::Color32> ShownBodies(const engine::GameObject& level) {
    std::vector<engine::Color32> bodies;
    for (const MorphCards* card : level.GetComponentsInChildren<MorphCards>()) {
        const auto* body = card->gameObject().GetComponent<engine::Image>();
        // A disabled or faint body is left out, since it would restrict the table's colour without
        // being clearly seen.
        if (body != nullptr && body->enabled() && body->color.a >= kMinShownAlpha) {
            bodies.push_back(body->color);
        }
    }
    return bodies;
}

}  // namespace

void ShadeTableFor(const engine::GameObject& card) {
    engine::GameObject* table = engine::Engine::Current().Find(kTablePath);
    auto* tableImage = table != nullptr ? table->GetComponent<engine::Image>() : nullptr;
    const engine::GameObject* level = LevelOf(card);
    if (tableImage == nullptr || level == nullptr) {
        return;
    }
    // Starts from the fixed background, not the table's present colour, so repeated calls do not
    // add up.
    tableImage->color = TableColour(Welkap::challengeBackground, ShownBodies(*level));
}

}  // namespace zintra
