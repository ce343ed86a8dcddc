#pragma once

#include "platform/Math.h"

namespace engine {

// Placement of an object relative to its parent's rectangle. Anchors are
// fractions of the parent rectangle; the object's own rectangle is its size
// plus the stretch between the anchors, placed by the pivot at the position.
struct RectTransform {
    Vec3 position;  // anchored position (x, y) and depth (z)
    Vec3 scale{1, 1, 1};
    // A control's hover or press look, on top of the scale: set by the
    // control, never by animations or scene data.
    float lookScale = 1;
    float rotation = 0;  // degrees around z, counter-clockwise
    Vec2 size;           // size beyond the anchors' stretch
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    // Corner offsets from the anchors, as the size and position express them.
    Vec2 OffsetMin() const {
        return {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
    }
    Vec2 OffsetMax() const {
        return {position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 offset) {
        const Vec2 max = OffsetMax();
        SetOffsets(offset, max);
    }
    void SetOffsetMax(Vec2 offset) {
        const Vec2 min = OffsetMin();
        SetOffsets(min, offset);
    }
    void SetOffsets(Vec2 min, Vec2 max) {
        size = {max.x - min.x, max.y - min.y};
        position.x = min.x + size.x * pivot.x;
        position.y = min.y + size.y * pivot.y;
    }
};

}  // namespace engine
