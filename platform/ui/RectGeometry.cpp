/*
 * Works out where nested rectangles lie on the canvas. PlacementOf and FrameOf call each other up
 * the parent chain until the scene root, whose frame is the canvas itself, and each level's local
 * map is chained onto its parent's. Nothing is cached, so a query walks all ancestors again and
 * sees their current values.
 */
#include "platform/ui/RectGeometry.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"

namespace engine {

Affine Affine::Then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

bool Affine::Invert(Affine& inverse) const {
    const float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; the output is then left untouched.
    if (std::abs(det) < 1e-12f) {
        return false;
    }
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone last, so it goes through the inverted linear part with its sign
    // turned.
    inverse = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
}

std::array<Vec2, 4> Placement::CanvasCorners() const {
    const float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    return {toCanvas.Apply({x0, y0}), toCanvas.Apply({x0, y1}), toCanvas.Apply({x1, y1}),
            toCanvas.Apply({x1, y0})};
}

// Tests in own coordinates, so rotation and scale need no special case. Points on an edge count as
// inside.
bool Placement::ContainsCanvasPoint(Vec2 point) const {
    Affine inverse;
    if (!toCanvas.Invert(inverse)) {
        return false;
    }
    const Vec2 local = inverse.Apply(point);
    return local.x >= -pivot.x * size.x && local.x <= (1 - pivot.x) * size.x &&
           local.y >= -pivot.y * size.y && local.y <= (1 - pivot.y) * size.y;
}

namespace {

// The parent's rectangle in its own coordinates; the scene root is the canvas
// with its origin at the bottom-left corner.
struct ParentFrame {
    Affine toCanvas;
    Vec2 min;
    Vec2 size;
};

ParentFrame FrameOf(const GameObject* parent) {
    // The root's own rect is never read.
    if (parent == nullptr || parent->parent() == nullptr) {
        return {Affine{}, {0, 0}, kCanvasSize};
    }
    const Placement placement = PlacementOf(*parent);
    return {placement.toCanvas,
            {-placement.pivot.x * placement.size.x, -placement.pivot.y * placement.size.y},
            placement.size};
}

}  // namespace

Placement PlacementOf(const GameObject& object) {
    const ParentFrame frame = FrameOf(object.parent());
    const RectTransform& rect = object.rect();
    // Anchors set apart stretch with the parent: 0 to 1 across 1440 with a size of -40 gives 1400.
    const Vec2 size{(rect.anchorMax.x - rect.anchorMin.x) * frame.size.x + rect.size.x,
                    (rect.anchorMax.y - rect.anchorMin.y) * frame.size.y + rect.size.y};
    // The position is the pivot's offset from the anchors' point under the pivot.
    const float anchorX = rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x;
    const float anchorY = rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y;
    const Vec2 origin{frame.min.x + anchorX * frame.size.x + rect.position.x,
                      frame.min.y + anchorY * frame.size.y + rect.position.y};
    const float radians = rect.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const float scaleX = rect.scale.x * rect.lookScale, scaleY = rect.scale.y * rect.lookScale;
    // Scales first, then rotates about the pivot, then moves to the origin. Scale stays out of the
    // returned size.
    const Affine local{cosine * scaleX, sine * scaleX, -sine * scaleY,
                       cosine * scaleY, origin.x,      origin.y};
    return {local.Then(frame.toCanvas), size, rect.pivot};
}

}  // namespace engine
