#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Input.h"

namespace engine {

// Keyboard play over the controls a tap could reach now (what a window covers
// is out of reach, so the open window's controls are the ones left).
//
// Left and Right step through them in reading order, rows from the top and
// left to right within a row, wrapping at the ends; Up and Down go to the
// nearest one in the row above or below. The first arrow focuses the first
// in reading order. Space or Enter taps the focused control and Escape the
// topmost reachable one that takes Escape: the tap goes in through Input at
// the control's centre, so the control and the logic behind it see an
// ordinary tap. A control out of reach for a while (turning, or under a
// window) keeps the focus unseen and unused, and the arrows step on from where
// it lies. Keys do nothing while a text field takes typing.
class KeyboardFocus {
public:
    // The focused control while a tap could reach it.
    GameObject* focused() const { return reachable_ ? focused_.Get() : nullptr; }

    // Once a frame, after the frame's touches.
    void Process(const std::vector<Key>& keys);

private:
    void Answer(Key key);
    void Step(Key arrow);

    Handle<GameObject> focused_;
    bool reachable_ = false;
};

}  // namespace engine
