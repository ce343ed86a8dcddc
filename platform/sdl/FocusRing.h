#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/sdl/QuadGeometry.h"

namespace engine::sdl {

// A rounded outline as filled quads in window pixels: the four straight edges
// and each corner's arc in short pieces. `topLeft` and `size` are the outline's
// outer box; the radius is cut down to fit half the box. The pieces overlap
// a little: an opaque colour draws them seamless.
std::vector<WindowCorners> RoundedOutline(Vec2 topLeft, Vec2 size, float radius, float thickness);

}  // namespace engine::sdl
