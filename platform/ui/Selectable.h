#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Image.h"

namespace engine {

// A control that the event system presses, clicks and selects (buttons,
// switches, drop-downs, text fields). Its target graphic shows the state as a
// tint: disabled while not interactable, pressed while a touch that began on it
// is held inside it, normal otherwise. The control itself, with what it holds,
// lifts a little while the mouse is over it and sinks in while pressed.
class Selectable : public Component {
public:
    bool interactable = true;
    Handle<Image> targetGraphic;  // unset: the image on this object
    Color32 normalColor{255, 255, 255, 255};
    Color32 pressedColor{200, 200, 200, 255};
    Color32 disabledColor{64, 64, 64, 255};
    // The screen's way back: Escape taps it while a tap could reach it.
    bool takesEscape = false;

    // Writing `interactable` directly is fine too: the tint follows by the end
    // of the frame. This one tints at once.
    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return pressed_ && pointerInside_; }
    bool IsHovered() const { return hovered_; }

    // Event system side. A press is a touch that went down on this control; a
    // click is its release inside after such a press.
    virtual void OnPointerDown();
    void OnPointerInside(bool inside);
    void OnPointerUp();
    // The mouse came over the control, or left it.
    void OnHover(bool over);
    virtual void OnClick() {}
    // Another element (or none) became the selected one.
    virtual void OnDeselect() {}

    template <class T>
    static void DescribeSelectable(TypeDescription<T>& d) {
        d.Field("interactable", &Selectable::interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("takesEscape", &Selectable::takesEscape)
            .Operation("SetInteractable", &Selectable::SetInteractable);
    }

protected:
    // Subclasses that add to these steps call them first.
    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    void OnLatePass() override { ApplyLook(); }

private:
    void ApplyLook();

    bool pressed_ = false;
    bool pointerInside_ = false;
    bool hovered_ = false;
};

// The control that takes a press on this object: its first enabled selectable.
Selectable* SelectableOn(const GameObject& object);
// The nearest control at or above the object.
Selectable* SelectableAbove(GameObject* object);

}  // namespace engine
