/*
 * Places the canvas in a window and converts canvas points to window pixels. Fit takes scale and
 * offset from ScreenMapping and flips the vertical axis once, so the other methods work from a
 * top-left offset.
 */
#include "platform/sdl/CanvasView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectGeometry.h"
#include "platform/ui/ScreenMapping.h"

namespace engine::sdl {

// The toolkit's mapping decides where the canvas sits, so drawing and touches agree.
CanvasView CanvasView::Fit(int windowWidth, int windowHeight) {
    CanvasView view;
    view.windowWidth_ = std::max(windowWidth, 0);
    view.windowHeight_ = std::max(windowHeight, 0);
    const ScreenMapping mapping{
        {static_cast<float>(view.windowWidth_), static_cast<float>(view.windowHeight_)}};
    view.scale_ = mapping.Scale();
    const Vec2 bottomLeft = mapping.Offset();
    // The mapping measures from the bottom. With a window 800 high, a scaled canvas of 600 and 100
    // below it, the top is 800 - 100 - 600 = 100.
    view.offset_ = {bottomLeft.x, static_cast<float>(view.windowHeight_) - bottomLeft.y -
                                      kCanvasSize.y * view.scale_};
    return view;
}

Vec2 CanvasView::CanvasToWindow(Vec2 canvas) const {
    return {offset_.x + canvas.x * scale_, offset_.y + (kCanvasSize.y - canvas.y) * scale_};
}

PixelRect CanvasView::CanvasArea() const {
    // Edges are rounded, not the size: 10.4 to 110.6 becomes 10 to 111, so the width is 101.
    const int left = static_cast<int>(std::lround(offset_.x));
    const int top = static_cast<int>(std::lround(offset_.y));
    const int right = static_cast<int>(std::lround(offset_.x + kCanvasSize.x * scale_));
    const int bottom = static_cast<int>(std::lround(offset_.y + kCanvasSize.y * scale_));
    return {left, top, right - left, bottom - top};
}

}  // namespace engine::sdl
