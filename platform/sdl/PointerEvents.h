#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/Math.h"

union SDL_Event;

namespace engine::sdl {

// A pointer event as the engine's input takes it: positions in window pixels
// from the bottom-left corner; a wheel turn in notches (y away from the user,
// x to the right) at the mouse pointer.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Down;
    int id = 0;
    Vec2 position;
    Vec2 notches;
    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

// Where the mouse is after the event, for an event of the mouse itself (not
// SDL's mouse copy of a touch), from the window's bottom-left corner.
std::optional<Vec2> MousePositionAfter(const SDL_Event& event, int windowHeight);

// Turns SDL's mouse and finger events into touches. The left mouse button is
// touch 0 while it is held; fingers get ids from 1 up, kept while they touch.
// Wheel turns keep the direction the system reports, flipped ones included:
// a player who chose natural scrolling expects it here as in every program.
class PointerTranslator {
public:
    static constexpr int kMouseTouchId = 0;

    std::optional<PointerEvent> Translate(const SDL_Event& event, int windowWidth,
                                          int windowHeight);
    // Hands the event to engine::Input.
    static void Deliver(const PointerEvent& event);

private:
    std::optional<PointerEvent> TranslateFinger(std::uint32_t type, std::int64_t finger,
                                                Vec2 position);
    int AssignFingerId(std::int64_t finger);

    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingerIds_;
};

}  // namespace engine::sdl
