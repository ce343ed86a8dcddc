#pragma once

#include <array>

#include "platform/Math.h"

namespace engine {

class GameObject;

// The reference canvas: portrait, in canvas units, origin bottom-left, y up.
// Root objects are placed in it; windows scale it to their own size.
inline constexpr Vec2 kCanvasSize{1440, 2560};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Then(const Affine& outer) const;  // outer after this
    bool Invert(Affine& inverse) const;
};

// An object's rectangle as drawn: its size, its pivot and the map from its
// own coordinates (origin at the pivot) to canvas coordinates.
struct Placement {
    Affine toCanvas;
    Vec2 size;
    Vec2 pivot;

    // Own-coordinate corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> CanvasCorners() const;
    bool ContainsCanvasPoint(Vec2 point) const;
};

Placement PlacementOf(const GameObject& object);

}  // namespace engine
