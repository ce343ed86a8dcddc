#pragma once

#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace zintra {

// The element the event system has selected (the control pressed last), or
// null when the scene has no event system or nothing is selected.
engine::GameObject* SelectedObject();

// Switches whether the object's control reacts; nothing for an object without
// one, or one already gone.
void SetButtonInteractable(const engine::Handle<engine::GameObject>& object, bool interactable);

}  // namespace zintra
