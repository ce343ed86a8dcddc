/*
 * Stores the new state, shows it on the checkmark, then tells bindings and listeners, in that
 * order; setting the state it already has notifies nobody.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) {
        return;
    }
    SetIsOnWithoutNotify(on);
    InvokeBindings(onValueChanged, on);
    valueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowCheckmark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (GameObject* mark = checkmark.Get()) {
        mark->SetActive(isOn);
    }
}

}  // namespace engine
