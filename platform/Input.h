#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// The keys the game answers.
enum class Key { Up, Down, Left, Right, Space, Enter, Escape, F11, M };

// Screen positions are pixels from the bottom-left corner of the window.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

// Touches as logic sees them during a frame. Backends report pointer events
// between frames; a touch that ends is still counted in the frame it ends in,
// and one that begins and ends between two frames is seen as began, then ended
// in the next frame, so a release handler always sees exactly one touch.
//
// The mouse wheel's turns between two frames add up to the next frame's turn,
// in notches: y away from the user, x to the right, at the pointer's last
// position. A frame without turns sees zero.
//
// Keys pressed between two frames are the next frame's, in the order pressed.
class Input {
public:
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_[static_cast<std::size_t>(index)]; }
    static const std::vector<Touch>& Touches() { return touches_; }
    static Vec2 ScreenSize() { return screenSize_; }
    static Vec2 WheelNotches() { return wheel_.notches; }
    static Vec2 WheelPosition() { return wheel_.position; }
    // Where the mouse pointer is over the window, held or not, as of this
    // frame; none before it first comes in, after it leaves, and for fingers.
    static std::optional<Vec2> MousePosition() { return mouse_; }
    static const std::vector<Key>& KeysPressed() { return keys_; }
    // Touches held or ending, or pointer events not yet turned into touches:
    // the next frame has input to see.
    static bool AwaitsFrame() {
        return !touches_.empty() || !events_.empty() || pendingWheel_.notches != Vec2{} ||
               pendingMouse_ != mouse_ || !pendingKeys_.empty();
    }

    // Backend side.
    static void SetScreenSize(Vec2 size) { screenSize_ = size; }
    static void PointerDown(int id, Vec2 position);
    static void PointerMove(int id, Vec2 position);
    static void PointerUp(int id, Vec2 position);
    static void CancelAll();
    static void TurnWheel(Vec2 notches, Vec2 position);
    static void MouseOver(std::optional<Vec2> position) { pendingMouse_ = position; }
    static void PressKey(Key key) { pendingKeys_.push_back(key); }

    // Engine side: turns the events since the last frame into this frame's touches.
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 position;
    };
    struct WheelTurn {
        Vec2 notches;
        Vec2 position;
    };
    static Touch* FindTouch(int id);

    static inline std::vector<Touch> touches_;
    static inline std::vector<Event> events_;
    static inline WheelTurn wheel_;
    static inline WheelTurn pendingWheel_;
    static inline std::optional<Vec2> mouse_;
    static inline std::optional<Vec2> pendingMouse_;
    static inline std::vector<Key> keys_;
    static inline std::vector<Key> pendingKeys_;
    static inline Vec2 screenSize_{540, 960};
};

}  // namespace engine
