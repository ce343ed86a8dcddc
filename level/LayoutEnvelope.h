#pragma once

#include <optional>

#include "platform/GameObject.h"

namespace zintra {

// An axis-aligned box in canvas units.
struct CanvasBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
    engine::Vec2 Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    void Include(engine::Vec2 point);
    void Include(const CanvasBox& other);
};

CanvasBox BoxOf(const engine::GameObject& object);

// Where the cards of a layout can be seen, in canvas units: their rectangles
// at rest, widened to all the places a moving or turning layout takes them.
struct LayoutEnvelope {
    CanvasBox box;
    // The gap wanted round the envelope: the layout's own gap between
    // neighbouring cards, kept small next to the narrowest card.
    float margin = 0;
};

// Nothing when the layout holds no card.
std::optional<LayoutEnvelope> EnvelopeOf(const engine::GameObject& cards);

}  // namespace zintra
