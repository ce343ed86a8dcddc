/*
 * Turns pointer events into a control's scale and tint, and finds the control that takes a press.
 * The event handlers update the press and hover flags, then call ApplyLook, which derives the
 * whole look afresh from them. The lookups skip disabled selectables, so a press can pass to an
 * ancestor.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"

namespace engine {
namespace {

constexpr float kHoveredScale = 1.04F;
constexpr float kPressedScale = 0.95F;

}  // namespace

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Hover is kept, so the lift returns if interaction is restored under the mouse.
    if (!value) {
        pressed_ = false;
    }
    ApplyLook();
}

void Selectable::OnPointerDown() {
    pressed_ = true;
    pointerInside_ = true;
    ApplyLook();
}

void Selectable::OnPointerInside(bool inside) {
    pointerInside_ = inside;
    ApplyLook();
}

void Selectable::OnPointerUp() {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnHover(bool over) {
    hovered_ = over;
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    const bool live = interactable && IsActiveAndEnabled();
    // Pressed outranks hovered: a hovered control held down shows at 0.95, then 1.04 if the touch
    // slides outside.
    gameObject().rect().lookScale = !live         ? 1.0F
                                    : IsPressed() ? kPressedScale
                                    : hovered_    ? kHoveredScale
                                                  : 1.0F;
    Image* graphic =
        targetGraphic.IsSet() ? targetGraphic.Get() : gameObject().GetComponent<Image>();
    // Without an image the control still scales, since that is set above.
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
