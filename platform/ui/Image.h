#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// A picture drawn in the object's rectangle, tinted by its colour. Shown while
// the component is enabled; catches touches when it is a raycast target.
class Image : public Component {
public:
    Picture picture;
    Color32 color;
    bool raycastTarget = true;
    bool preserveAspect = false;

    static void Describe(TypeDescription<Image>& d) {
        d.Field("picture", &Image::picture)
            .Field("color", &Image::color)
            .Field("raycastTarget", &Image::raycastTarget)
            .Field("preserveAspect", &Image::preserveAspect);
    }
};

}  // namespace engine
