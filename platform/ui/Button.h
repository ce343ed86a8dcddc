#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A control that fires when a touch that began on it is released inside it.
// A button that is not interactable does nothing.
class Button : public Selectable {
public:
    std::vector<Binding> onClick;
    // Code listeners, called after the bindings.
    Event<> clicked;

    void OnClick() override;

    static void Describe(TypeDescription<Button>& d) {
        DescribeSelectable(d);
        d.Field("onClick", &Button::onClick);
    }
};

}  // namespace engine
