/*
 * Fits a level onto the table by one uniform scale and one shift, both worked out in canvas
 * coordinates and then written to the level's own transform. The envelope of the cards is measured
 * first, and everything that can fail is checked before the first write, so a level is either
 * fitted or left as it was.
 */
#include "level/TableFit.h"

#include <algorithm>

#include "level/LayoutEnvelope.h"
#include "platform/ui/RectGeometry.h"

namespace zintra {

namespace {

// The layout with the target or sound card that stands beside it.
std::optional<LayoutEnvelope> LevelEnvelope(const engine::GameObject& level) {
    const engine::GameObject* cards = level.FindChild("Cards");
    if (cards == nullptr) {
        return std::nullopt;
    }
    std::optional<LayoutEnvelope> envelope = EnvelopeOf(*cards);
    const engine::GameObject* special = level.ChildCount() > 1 ? level.GetChild(1) : nullptr;
    // Child 1 may be the layout itself, which the envelope already covers.
    if (envelope && special != nullptr && special != cards) {
        envelope->box.Include(BoxOf(*special));
    }
    return envelope;
}

}  // namespace

const engine::GameObject& PlayAreaOf(const engine::GameObject& table) {
    const engine::GameObject* area = table.FindChild(kPlayAreaName);
    return area != nullptr ? *area : table;
}

void FitLevelToTable(engine::GameObject& level, const engine::GameObject& table) {
    const std::optional<LayoutEnvelope> envelope = LevelEnvelope(level);
    if (!envelope || envelope->box.Width() <= 0 || envelope->box.Height() <= 0) {
        return;
    }
    const CanvasBox tableBox = BoxOf(table);
    const CanvasBox& box = envelope->box;
    // The margin counts on both sides. A 450 by 200 box with margin 25 on a 1000 by 600 table
    // allows 2 across and 2.4 down, so 2 is used.
    const float scale = std::min(tableBox.Width() / (box.Width() + 2 * envelope->margin),
                                 tableBox.Height() / (box.Height() + 2 * envelope->margin));
    // The level must have a parent, as its position is given in the parent's space.
    const engine::Affine parentToCanvas = engine::PlacementOf(*level.parent()).toCanvas;
    engine::Affine canvasToParent;
    if (scale <= 0 || !parentToCanvas.Invert(canvasToParent)) {
        return;
    }
    // The level scales about its own origin; the shift then brings the
    // envelope's centre onto the table's.
    const engine::Vec2 origin = engine::PlacementOf(level).toCanvas.Apply({0, 0});
    const engine::Vec2 centre = box.Centre();
    const engine::Vec2 scaledCentre{origin.x + scale * (centre.x - origin.x),
                                    origin.y + scale * (centre.y - origin.y)};
    const engine::Vec2 target = tableBox.Centre();
    // Converting both points and taking their difference gives the shift in the parent's units,
    // even under a scaled or turned parent.
    const engine::Vec2 from = canvasToParent.Apply(scaledCentre);
    const engine::Vec2 to = canvasToParent.Apply(target);
    engine::RectTransform& rect = level.rect();
    rect.scale = {rect.scale.x * scale, rect.scale.y * scale, rect.scale.z};
    rect.position.x += to.x - from.x;
    rect.position.y += to.y - from.y;
}

}  // namespace zintra
