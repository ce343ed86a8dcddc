/*
 * Converts points between window pixels and the reference canvas. Both directions derive scale and
 * offset afresh from `windowSize`, so they undo each other up to rounding.
 */
#include "platform/ui/ScreenMapping.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/ui/RectGeometry.h"

namespace engine {

ScreenMapping ScreenMapping::Current() {
    return {Input::ScreenSize()};
}

// A window without area maps one to one, so no division ever sees zero.
float ScreenMapping::Scale() const {
    // The smaller ratio lets both sides fit: a 1080 by 2560 window gives min(0.75, 1) = 0.75, so
    // the canvas is 1920 pixels high with an offset of 320 below it.
    const float scale = std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y);
    return scale > 0 ? scale : 1.0f;
}

Vec2 ScreenMapping::Offset() const {
    const float scale = Scale();
    return {(windowSize.x - kCanvasSize.x * scale) / 2, (windowSize.y - kCanvasSize.y * scale) / 2};
}

Vec2 ScreenMapping::ToCanvas(Vec2 windowPixels) const {
    const float scale = Scale();
    const Vec2 offset = Offset();
    return {(windowPixels.x - offset.x) / scale, (windowPixels.y - offset.y) / scale};
}

Vec2 ScreenMapping::ToWindow(Vec2 canvasPoint) const {
    const float scale = Scale();
    const Vec2 offset = Offset();
    return {canvasPoint.x * scale + offset.x, canvasPoint.y * scale + offset.y};
}

}  // namespace engine
