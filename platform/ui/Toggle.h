#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Selectable.h"

namespace engine {

// An on/off switch flipped by a click. Its checkmark object is active exactly
// while it is on. Bindings without an argument receive the new state.
class Toggle : public Selectable {
public:
    bool isOn = false;
    Handle<GameObject> checkmark;
    std::vector<Binding> onValueChanged;
    // Code listeners, called after the bindings.
    Event<bool> valueChanged;

    // Raises the value-changed events when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnClick() override { SetIsOn(!isOn); }

    static void Describe(TypeDescription<Toggle>& d) {
        DescribeSelectable(d);
        d.Field("isOn", &Toggle::isOn)
            .Field("checkmark", &Toggle::checkmark)
            .Field("onValueChanged", &Toggle::onValueChanged)
            .Operation("SetIsOn", &Toggle::SetIsOn);
    }

protected:
    void OnEnable() override;

private:
    void ShowCheckmark();
};

}  // namespace engine
