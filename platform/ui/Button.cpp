/*
 * Answers a click by running the data bindings, then code listeners.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnClick() {
    InvokeBindings(onClick);
    clicked.Invoke();
}

}  // namespace engine
