#pragma once

#include <array>
#include <optional>

#include "platform/Math.h"
#include "platform/sdl/CanvasView.h"

namespace engine {
struct Placement;
}

namespace engine::sdl {

// A rectangle in an object's own coordinates: origin at the pivot, y up.
struct LocalRect {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

// Top-left, top-right, bottom-right, bottom-left, in window pixels.
using WindowCorners = std::array<Vec2, 4>;

LocalRect OwnRect(const Placement& placement);
// The largest rectangle of the given proportions centred in the rect.
LocalRect FitProportions(const LocalRect& rect, float width, float height);
WindowCorners ToWindow(const Placement& placement, const LocalRect& rect, const CanvasView& view);
// Window pixels per own unit along the object's x and y axes.
Vec2 PixelsPerUnit(const Placement& placement, const CanvasView& view);

// A quad with right angles: a rectangle of the given size turned clockwise (in
// window pixels, y down) about its centre, its texture mirrored left to right
// first when `mirrored`.
struct TurnedRect {
    Vec2 centre;
    float width = 0;
    float height = 0;
    double degrees = 0;
    bool mirrored = false;
};

// True when the quad's edges run along the window's axes, mirrored or not.
bool IsAxisAligned(const WindowCorners& corners);
// The quad as a turned rectangle; nothing when it is skewed (a non-uniform
// scale under a turned parent).
std::optional<TurnedRect> AsTurnedRect(const WindowCorners& corners);
PixelRect BoundingBox(const WindowCorners& corners);
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

}  // namespace engine::sdl
