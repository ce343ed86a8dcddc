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
    // The state tint of the control that owns this image (pressed, disabled),
    // kept apart from `color` so that logic and clips keep their own colour.
    Color32 tint;

    // What the drawer paints with: the colour times the tint, channel by channel.
    Color32 DrawnColor() const {
        const auto times = [](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>((a * b + 127) / 255);
        };
        return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b),
                times(color.a, tint.a)};
    }

    static void Describe(TypeDescription<Image>& d) {
        d.Field("picture", &Image::picture)
            .Field("color", &Image::color)
            .Field("raycastTarget", &Image::raycastTarget)
            .Field("preserveAspect", &Image::preserveAspect);
    }
};

}  // namespace engine
