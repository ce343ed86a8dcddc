#pragma once

#include "platform/Math.h"

namespace engine {

class GameObject;

// The topmost descendant of `root` (the scene root, for the whole scene) under
// a canvas point that catches touches: an active, enabled image or text that is
// a raycast target and contains the point. Draw order decides what is on top:
// later siblings over earlier ones, children over their parent. An enabled mask
// hides its descendants outside its rectangle. Null when nothing catches it.
GameObject* TopmostCatcherAt(const GameObject& root, Vec2 canvasPoint);

}  // namespace engine
