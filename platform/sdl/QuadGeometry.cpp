/*
 * Carries rectangles from an object's own coordinates, y up, to quads in window pixels, y down,
 * and sorts those quads by how they can be drawn. ToWindow produces the four corners;
 * IsAxisAligned, AsTurnedRect and BoundingBox all rely on their order, clockwise from the object's
 * own top left.
 */
#include "platform/sdl/QuadGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/RectGeometry.h"

namespace engine::sdl {
namespace {

// Below a thousandth of a pixel two coordinates count as one.
constexpr float kPixelTolerance = 1e-3f;
// Edges this close to square (the cosine of their angle) count as square.
constexpr float kSkewTolerance = 1e-3f;

bool Same(float a, float b) {
    return std::abs(a - b) < kPixelTolerance;
}

}  // namespace

// A size of 100 x 40 with pivot (0.5, 0) gives x from -50 to 50 and y from 0 to 40.
LocalRect OwnRect(const Placement& placement) {
    const Vec2 size = placement.size, pivot = placement.pivot;
    return {-pivot.x * size.x, -pivot.y * size.y, (1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
}

LocalRect FitProportions(const LocalRect& rect, float width, float height) {
    if (width <= 0 || height <= 0 || rect.width() <= 0 || rect.height() <= 0) {
        return rect;
    }
    // The tighter side decides: a 100 x 100 picture in a 200 x 100 rect gets min(2, 1) = 1 and
    // stays 100 x 100, centred.
    const float scale = std::min(rect.width() / width, rect.height() / height);
    const float cx = (rect.x0 + rect.x1) / 2, cy = (rect.y0 + rect.y1) / 2;
    const float hw = width * scale / 2, hh = height * scale / 2;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

WindowCorners ToWindow(const Placement& placement, const LocalRect& rect, const CanvasView& view) {
    const auto map = [&](float x, float y) {
        return view.CanvasToWindow(placement.toCanvas.Apply({x, y}));
    };
    // Own y points up, so y1 is the top edge and comes first.
    return {map(rect.x0, rect.y1), map(rect.x1, rect.y1), map(rect.x1, rect.y0),
            map(rect.x0, rect.y0)};
}

Vec2 PixelsPerUnit(const Placement& placement, const CanvasView& view) {
    const Affine& m = placement.toCanvas;
    return {std::hypot(m.a, m.b) * view.scale(), std::hypot(m.c, m.d) * view.scale()};
}

bool IsAxisAligned(const WindowCorners& c) {
    return Same(c[0].y, c[1].y) && Same(c[3].y, c[2].y) && Same(c[0].x, c[3].x) &&
           Same(c[1].x, c[2].x);
}

std::optional<TurnedRect> AsTurnedRect(const WindowCorners& c) {
    const Vec2 across{c[1].x - c[0].x, c[1].y - c[0].y};
    const Vec2 down{c[3].x - c[0].x, c[3].y - c[0].y};
    const float width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    const float dot = across.x * down.x + across.y * down.y;
    // The dot product is width * height * cosine, so the limit scales with the quad's size. A quad
    // of no width or height passes.
    if (std::abs(dot) > kSkewTolerance * width * height) {
        return std::nullopt;
    }
    // Unmirrored, "down" is "across" turned a quarter clockwise.
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    // A quad flipped upside down has across (10, 0) and down (0, -5): the cross product is -50,
    // the axis becomes (-10, 0), and a mirror plus 180 degrees gives the same picture.
    const Vec2 axis = mirrored ? Vec2{-across.x, -across.y} : across;
    return TurnedRect{{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2},
                      width,
                      height,
                      std::atan2(axis.y, axis.x) * 180.0 / std::numbers::pi,
                      mirrored};
}

PixelRect BoundingBox(const WindowCorners& corners) {
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Rounded outwards so that partly covered pixels count: 10.2 to 20.5 gives x 10 and width 11.
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace engine::sdl
