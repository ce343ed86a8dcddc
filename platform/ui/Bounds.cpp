/*
 * Computes axis-aligned boxes by mapping a rectangle's corners into a space and keeping the
 * extremes; the canvas version passes a default mapping.
 */
#include "platform/ui/Bounds.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace engine {

Bounds CanvasBoundsOf(const GameObject& object) {
    return BoundsOf(object, Affine{});
}

Bounds BoundsOf(const GameObject& object, const Affine& canvasToSpace) {
    const auto corners = PlacementOf(object).CanvasCorners();
    // Starts from a real corner, not from zero: corners spanning x 40 to 90 would otherwise give a
    // box from 0.
    Bounds bounds{canvasToSpace.Apply(corners[0]), canvasToSpace.Apply(corners[0])};
    for (const Vec2& corner : corners) {
        const Vec2 p = canvasToSpace.Apply(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

}  // namespace engine
