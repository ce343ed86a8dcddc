#pragma once

#include <functional>

#include "platform/Math.h"

namespace engine {

class GameObject;

// Whether an object catches touches: it has an enabled image or text that is a
// raycast target.
bool CatchesTouches(const GameObject& object);

// The topmost active descendant of `root` (the scene root, for the whole
// scene) under a canvas point that catches touches and whose rectangle contains
// the point. Draw order decides what is on top: later siblings over earlier
// ones, children over their parent. An enabled mask hides its descendants
// outside its rectangle. Null when nothing catches it.
GameObject* TopmostCatcherAt(const GameObject& root, Vec2 canvasPoint);
// The same with the caller's choice of what catches.
GameObject* TopmostAt(const GameObject& root, Vec2 canvasPoint,
                      const std::function<bool(const GameObject&)>& catches);

}  // namespace engine
