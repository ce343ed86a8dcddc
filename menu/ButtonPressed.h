#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Plays a button's press animation, for controls whose click does nothing else
// to the button itself.
class ButtonPressed : public engine::Component {
public:
    void AnimateButton();

    static void Describe(engine::TypeDescription<ButtonPressed>& d) {
        d.Operation("AnimateButton", &ButtonPressed::AnimateButton);
    }
};

}  // namespace zintra
