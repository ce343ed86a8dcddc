#pragma once

#include "platform/Math.h"

namespace engine::sdl {

// Window pixels with SDL's orientation: origin at the top-left, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The reference canvas fitted into a window: scaled uniformly, centred, with
// bars on the two sides that are left over.
class CanvasView {
public:
    static CanvasView Fit(int windowWidth, int windowHeight);

    float scale() const { return scale_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }

    // Canvas units (origin bottom-left, y up) to window pixels (origin
    // top-left, y down).
    Vec2 CanvasToWindow(Vec2 canvas) const;
    // The part of the window the canvas covers.
    PixelRect CanvasArea() const;

private:
    float scale_ = 1;
    Vec2 offset_;  // window position of the canvas' top-left corner
    int windowWidth_ = 0;
    int windowHeight_ = 0;
};

}  // namespace engine::sdl
