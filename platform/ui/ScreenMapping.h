#pragma once

#include "platform/Math.h"

namespace engine {

// How the reference canvas sits in the window: scaled uniformly to fit and
// centred, with bars on the two sides that are left over. Both spaces have
// their origin at the bottom-left, y up.
struct ScreenMapping {
    Vec2 windowSize{540, 960};

    // The window the backend reports through Input::SetScreenSize.
    static ScreenMapping Current();

    // Window pixels per canvas unit.
    float Scale() const;
    // Window pixels from the window's bottom-left corner to the canvas's.
    Vec2 Offset() const;

    Vec2 ToCanvas(Vec2 windowPixels) const;
    Vec2 ToWindow(Vec2 canvasPoint) const;
};

}  // namespace engine
