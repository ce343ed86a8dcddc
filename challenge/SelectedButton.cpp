/*
 * Looks up the selected element and switches controls on or off, fetching the event system or the
 * control component anew on each call, so no pointer is kept between calls.
 */
#include "challenge/SelectedButton.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace zintra {

engine::GameObject* SelectedObject() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr ? events->selected() : nullptr;
}

void SetButtonInteractable(const engine::Handle<engine::GameObject>& object, bool interactable) {
    engine::GameObject* alive = object.Get();
    if (alive == nullptr) {
        return;
    }
    if (auto* control = alive->GetComponent<engine::Selectable>()) {
        control->SetInteractable(interactable);
    }
}

}  // namespace zintra
