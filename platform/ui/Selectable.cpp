#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!value) {
        pressed_ = false;
    }
    ApplyTint();
}

void Selectable::OnPointerDown() {
    pressed_ = true;
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerInside(bool inside) {
    pointerInside_ = inside;
    ApplyTint();
}

void Selectable::OnPointerUp() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Image* graphic =
        targetGraphic.IsSet() ? targetGraphic.Get() : gameObject().GetComponent<Image>();
    if (graphic == nullptr) {
        return;
    }
    graphic->tint = !interactable ? disabledColor : IsPressed() ? pressedColor : normalColor;
}

Selectable* SelectableOn(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* selectable = dynamic_cast<Selectable*>(component.get());
        if (selectable != nullptr && selectable->IsActiveAndEnabled()) {
            return selectable;
        }
    }
    return nullptr;
}

Selectable* SelectableAbove(GameObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (Selectable* control = SelectableOn(*object)) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace engine
