/*
 * Builds a rounded outline from plain quads: four straight edges, then a quarter ring for each
 * corner, all appended to one list of 4 + 4 * 6 = 28 quads.
 */
#include "platform/sdl/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {
namespace {

constexpr int kPiecesPerCorner = 6;

WindowCorners Box(float left, float top, float right, float bottom) {
    return {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}};
}

Vec2 OnCircle(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// A quarter ring around the centre from `start` a quarter turn on (y down).
void AddArc(Vec2 centre, float outer, float inner, float start, std::vector<WindowCorners>& out) {
    // Six pieces to a quarter turn make each one 15 degrees wide. Neighbours share the angle where
    // they meet, and the corners go round the piece: outer a, outer b, inner b, inner a.
    const float step = std::numbers::pi_v<float> / 2 / kPiecesPerCorner;
    for (int i = 0; i < kPiecesPerCorner; ++i) {
        const float a = start + step * static_cast<float>(i);
        const float b = a + step;
        out.push_back({OnCircle(centre, outer, a), OnCircle(centre, outer, b),
                       OnCircle(centre, inner, b), OnCircle(centre, inner, a)});
    }
}

}  // namespace

std::vector<WindowCorners> RoundedOutline(Vec2 topLeft, Vec2 size, float radius, float thickness) {
    // A 100 by 40 box with radius 30 and thickness 3 gets r = 20 and inner = 17. The thickness
    // must not exceed half the shorter side, as std::clamp needs ordered bounds.
    const float r = std::clamp(radius, thickness, std::min(size.x, size.y) / 2);
    const float inner = r - thickness;
    const float left = topLeft.x, top = topLeft.y;
    const float right = left + size.x, bottom = top + size.y;
    // The edges reach a pixel into the arcs, so that no seam shows where they meet.
    std::vector<WindowCorners> quads{
        Box(left + r - 1, top, right - r + 1, top + thickness),
        Box(left + r - 1, bottom - thickness, right - r + 1, bottom),
        Box(left, top + r - 1, left + thickness, bottom - r + 1),
        Box(right - thickness, top + r - 1, right, bottom - r + 1),
    };
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    // With y down, minus a quarter turn points up, so this arc runs from the top to the right; the
    // others follow clockwise.
    AddArc({right - r, top + r}, r, inner, -kQuarter, quads);
    AddArc({right - r, bottom - r}, r, inner, 0, quads);
    AddArc({left + r, bottom - r}, r, inner, kQuarter, quads);
    AddArc({left + r, top + r}, r, inner, 2 * kQuarter, quads);
    return quads;
}

}  // namespace engine::sdl
