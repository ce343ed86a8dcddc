/*
 * Pointer calls only append to a queue, and BeginFrame replays it in arrival order onto the
 * touches that logic reads. Wheel, mouse and key input bypass the queue: it gathers in pending
 * fields that the same call publishes. Reset clears both the gathered and the published side.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::PointerDown(int id, Vec2 position) {
    events_.push_back({Event::Kind::Down, id, position});
}
void Input::PointerMove(int id, Vec2 position) {
    events_.push_back({Event::Kind::Move, id, position});
}
void Input::PointerUp(int id, Vec2 position) {
    events_.push_back({Event::Kind::Up, id, position});
}
void Input::CancelAll() {
    // The id 0 is a filler: the replay applies a cancel to every touch, whatever its id.
    events_.push_back({Event::Kind::Cancel, 0, {}});
}
void Input::TurnWheel(Vec2 notches, Vec2 position) {
    pendingWheel_.notches = {pendingWheel_.notches.x + notches.x,
                             pendingWheel_.notches.y + notches.y};
    pendingWheel_.position = position;
}

// The pointer goes into touches_, so adding or erasing a touch can invalidate it; BeginFrame looks
// it up anew for each event.
Touch* Input::FindTouch(int id) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Touches that ended last frame go before the replay, so a new press may reuse their id.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
    }
    std::vector<Event> later;
    for (const Event& event : events_) {
        Touch* touch = FindTouch(event.id);
        switch (event.kind) {
            case Event::Kind::Down:
                if (touch == nullptr) {
                    touches_.push_back({event.id, TouchPhase::Began, event.position});
                }
                break;
            case Event::Kind::Move:
                // Began outlasts a move in the same frame; only the position follows.
                if (touch != nullptr && touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
                if (touch != nullptr) {
                    touch->position = event.position;
                }
                break;
            case Event::Kind::Up:
                if (touch != nullptr && touch->phase == TouchPhase::Began) {
                    // Next frame the touch starts out Stationary, so the replayed Up then ends it.
                    later.push_back(event);  // seen as began first, ended next frame
                } else if (touch != nullptr) {
                    touch->phase = TouchPhase::Ended;
                    touch->position = event.position;
                }
                break;
            case Event::Kind::Cancel:
                for (Touch& t : touches_) {
                    t.phase = TouchPhase::Cancelled;
                }
                break;
        }
    }
    events_ = std::move(later);
    wheel_ = std::exchange(pendingWheel_, {});
    // Copied, not emptied like the wheel and keys: a resting pointer keeps its position.
    mouse_ = pendingMouse_;
    keys_ = std::exchange(pendingKeys_, {});
}

void Input::Reset() {
    touches_.clear();
    events_.clear();
    wheel_ = {};
    pendingWheel_ = {};
    mouse_.reset();
    pendingMouse_.reset();
    keys_.clear();
    pendingKeys_.clear();
    screenSize_ = {540, 960};
}

}  // namespace engine
