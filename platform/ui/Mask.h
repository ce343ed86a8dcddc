#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// Clips the drawing of the object's descendants to its rectangle (the
// viewport of a scroll view).
class Mask : public Component {
public:
    static void Describe(TypeDescription<Mask>&) {}
};

}  // namespace engine
