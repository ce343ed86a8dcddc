/*
 * Turns SDL mouse, wheel and finger events into pointer events and hands them to Input. Translate
 * filters out the copies SDL makes between mouse and touch, flips positions to a bottom-left
 * origin, and passes fingers on to TranslateFinger. The held button and the finger ids persist
 * between calls, so one translator has to see a window's events in order. MousePositionAfter keeps
 * no state and reports the mouse whether or not a button is held.
 */
#include "platform/sdl/PointerEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/Input.h"

namespace engine::sdl {
namespace {

// SDL counts y down from the top: in a window 960 high, y 100 becomes 860.
Vec2 FromTopLeft(float x, float y, int windowHeight) {
    return {x, static_cast<float>(windowHeight) - y};
}

}  // namespace

std::optional<Vec2> MousePositionAfter(const SDL_Event& event, int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            return FromTopLeft(static_cast<float>(event.motion.x),
                               static_cast<float>(event.motion.y), windowHeight);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            return FromTopLeft(static_cast<float>(event.button.x),
                               static_cast<float>(event.button.y), windowHeight);
        default:
            return std::nullopt;
    }
}

std::optional<PointerEvent> PointerTranslator::Translate(const SDL_Event& event, int windowWidth,
                                                         int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches already arrive as finger events; SDL's mouse copies of them would double
            // them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Only a change of state passes, so downs and ups alternate: a second press, or a
            // release whose press was not seen here, gives nothing.
            if (down == mouseDown_) {
                return std::nullopt;
            }
            mouseDown_ = down;
            return PointerEvent{down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                kMouseTouchId,
                                FromTopLeft(static_cast<float>(event.button.x),
                                            static_cast<float>(event.button.y), windowHeight)};
        }
        case SDL_MOUSEMOTION:
            // Without the left button held there is no touch to move, so plain hovering gives no
            // event.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
                return std::nullopt;
            }
            return PointerEvent{PointerEvent::Kind::Move, kMouseTouchId,
                                FromTopLeft(static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y), windowHeight)};
        // A wheel turn passes whether or not the button is held, and leaves the held state alone.
        case SDL_MOUSEWHEEL:
            return PointerEvent{PointerEvent::Kind::Wheel,
                                kMouseTouchId,
                                FromTopLeft(static_cast<float>(event.wheel.mouseX),
                                            static_cast<float>(event.wheel.mouseY), windowHeight),
                                {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The reverse copy, a touch SDL makes from the mouse, is dropped because the mouse
            // cases already report it.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return std::nullopt;
            }
            // Finger positions come as fractions of the window, so they are scaled to pixels
            // before the flip: y 0.25 in a height of 960 is 240 from the top, hence 720 from the
            // bottom.
            return TranslateFinger(
                event.type, event.tfinger.fingerId,
                FromTopLeft(event.tfinger.x * static_cast<float>(windowWidth),
                            event.tfinger.y * static_cast<float>(windowHeight), windowHeight));
        default:
            return std::nullopt;
    }
}

std::optional<PointerEvent> PointerTranslator::TranslateFinger(std::uint32_t type,
                                                               std::int64_t finger, Vec2 position) {
    if (type == SDL_FINGERDOWN) {
        return PointerEvent{PointerEvent::Kind::Down, AssignFingerId(finger), position};
    }
    const auto known = fingerIds_.find(finger);
    if (known == fingerIds_.end()) {
        return std::nullopt;  // a finger that went down before the window saw it
    }
    const int id = known->second;
    if (type == SDL_FINGERUP) {
        // The id was copied out first, since erasing invalidates the iterator. From here on the id
        // is free for the next finger.
        fingerIds_.erase(known);
        return PointerEvent{PointerEvent::Kind::Up, id, position};
    }
    return PointerEvent{PointerEvent::Kind::Move, id, position};
}

// The smallest id not held by another finger, so ids stay small and stable.
int PointerTranslator::AssignFingerId(std::int64_t finger) {
    // A repeated down for a finger still held keeps its id.
    if (const auto known = fingerIds_.find(finger); known != fingerIds_.end()) {
        return known->second;
    }
    // Starts above the mouse's id so the two cannot clash. With fingers holding 1 and 3, the
    // search passes 1 and settles on 2.
    int id = kMouseTouchId + 1;
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingerIds_[finger] = id;
    return id;
}

// Needs no translator state, hence static. The wheel case passes on notches and position but not
// the id.
void PointerTranslator::Deliver(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            Input::PointerDown(event.id, event.position);
            break;
        case PointerEvent::Kind::Move:
            Input::PointerMove(event.id, event.position);
            break;
        case PointerEvent::Kind::Up:
            Input::PointerUp(event.id, event.position);
            break;
        case PointerEvent::Kind::Wheel:
            Input::TurnWheel(event.notches, event.position);
            break;
    }
}

}  // namespace engine::sdl
