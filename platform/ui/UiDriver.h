#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/Math.h"

namespace engine {

class Engine;

// Drives the UI the way a finger would, for tests and scripts: touches go in
// through Input at the window pixels of canvas points, and the real event
// system does the rest, so whatever covers a control also stops the driver.
// Objects are named by path from the scene root (active objects only); a tap
// lands on the centre of the object's rectangle.
//
// A tap or hold on an object inside a scroll view's content whose centre lies
// outside that scroll view's viewport, or too near its edge to be hit, first
// scrolls it into view as a player would have: the content moves, within its
// edges, to bring that centre as near the viewport's middle as they allow, and
// one frame runs. This happens even while the scroll view's scrolling is
// disabled, since the driver stands for a player who scrolled earlier. Only the
// innermost such scroll view moves.
//
// The stepper runs one frame; `frameSeconds` is how long the driver takes a
// frame to last when it spreads a swipe or a hold over frames.
class UiDriver {
public:
    UiDriver(Engine& engine, std::function<void()> stepFrame, double frameSeconds = 1.0 / 60.0);

    // Down, one frame, up, one frame, after the scroll into view if one is
    // due. False, with an error line, when no active object has that path.
    bool Tap(std::string_view path);
    // The same at a canvas point.
    void TouchAt(float x, float y);
    // Down at `from`, moving in even steps to `to` over that many seconds, up.
    void Swipe(Vec2 from, Vec2 to, double seconds);
    // Down on the object for that many seconds, then up.
    bool Hold(std::string_view path, double seconds);
    // The mouse wheel turned that many notches (positive away from the user)
    // over the object's centre, then one frame. False, with an error line,
    // when no active object has that path.
    bool Wheel(std::string_view path, float notches);

    // The canvas centre of the object's rectangle as it is now, without
    // scrolling; nothing, with an error line, when no active object has that path.
    std::optional<Vec2> CentreOf(std::string_view path) const;

    // Single steps, for gestures of one's own; none of them runs a frame.
    void Press(Vec2 canvasPoint) const;
    void MoveTo(Vec2 canvasPoint) const;
    void Release(Vec2 canvasPoint) const;

private:
    // The centre to touch, after scrolling the object into view if need be.
    std::optional<Vec2> CentreInViewOf(std::string_view path);
    int FramesFor(double seconds) const;

    Engine& engine_;
    std::function<void()> stepFrame_;
    double frameSeconds_;
    static constexpr int kTouchId = 1;
};

}  // namespace engine
