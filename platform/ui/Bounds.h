#pragma once

#include "platform/Math.h"
#include "platform/ui/RectGeometry.h"

namespace engine {

class GameObject;

// An axis-aligned box.
struct Bounds {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    Vec2 Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// The box around an object's rectangle on the canvas.
Bounds CanvasBoundsOf(const GameObject& object);
// The same box in the space that `canvasToSpace` maps the canvas to.
Bounds BoundsOf(const GameObject& object, const Affine& canvasToSpace);

}  // namespace engine
