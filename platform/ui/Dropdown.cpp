/*
 * Keeps a chosen index in step with its caption, and builds the list of options from ordinary
 * objects each time it opens. A click toggles Show and Hide; Show creates the blocker, the list
 * and one button per option, and a tapped option comes back through Choose, which closes the list
 * and then sets the value. The two handles to the created root objects are the only record of
 * being open, so Hide resets both.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"

namespace engine {
namespace {

// Root objects are placed on the canvas; these sit by their bottom-left or
// top-left corner at a canvas point.
void PlaceOnCanvas(GameObject& object, Vec2 corner, Vec2 size, float pivotY) {
    RectTransform& rect = object.rect();
    // Equal anchors pin the object to one canvas point, so its size is taken as given.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, pivotY};
    rect.size = size;
    rect.position = {corner.x, corner.y, 0};
}

void StretchOverParent(GameObject& object) {
    RectTransform& rect = object.rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    rect.position = {0, 0, 0};
}

}  // namespace

// With no options the index is 0, which is not a valid position in the list, so readers of the
// option text must check for emptiness first.
int Dropdown::Clamped(int index) const {
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int clamped = Clamped(index);
    // The clamped index is compared, not the requested one: with 5 options and value 4,
    // SetValue(9) becomes 4 and raises nothing.
    if (clamped == value) {
        return;
    }
    SetValueWithoutNotify(clamped);
    // Bindings and listeners get the same local index, even if a binding changes the value
    // meanwhile.
    InvokeBindings(onValueChanged, clamped);
    valueChanged.Invoke(clamped);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamped(index);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (Text* text = caption.Get()) {
        // Indexes without a range check, so both callers clamp the value first.
        text->text = options.empty() ? std::string{} : options[static_cast<std::size_t>(value)];
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    value = Clamped(value);
    ShowCaption();
}

void Dropdown::OnDisable() {
    // The list and blocker are root objects, not children, so they would stay on screen without
    // this.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnClick() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty() || !IsActiveAndEnabled()) {
        return;
    }
    Engine& engine = Engine::Current();
    GameObject* blocker = engine.CreateObject("Dropdown Blocker");
    PlaceOnCanvas(*blocker, {0, 0}, kCanvasSize, 0);
    // Fully transparent, yet the image still catches touches because it is a raycast target by
    // default.
    blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
    blocker->AddComponent<Button>()->clicked.AddListener(this, &Dropdown::Hide);
    blocker_ = blocker;

    const Bounds own = CanvasBoundsOf(gameObject());
    const float width = own.Size().x;
    const float itemHeight = own.Size().y;
    const float height = itemHeight * static_cast<float>(options.size());
    GameObject* list = engine.CreateObject("Dropdown List");
    // Canvas y grows upwards. With the control's bottom at 200 and items 60 high, 3 options need
    // 180 and hang below it; 4 need 240, would end at -40, and so stand on its top edge instead.
    if (own.min.y - height >= 0) {
        PlaceOnCanvas(*list, own.min, {width, height}, 1);
    } else {
        PlaceOnCanvas(*list, {own.min.x, own.max.y}, {width, height}, 0);
    }
    list_ = list;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        AddItem(*list, i, width, itemHeight);
    }
}

void Dropdown::AddItem(GameObject& list, int index, float width, float height) {
    const std::string& option = options[static_cast<std::size_t>(index)];
    GameObject* item =
        Engine::Current().CreateObject("Item " + std::to_string(index) + ": " + option, &list);
    RectTransform& rect = item->rect();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.size = {width, height};
    // Items stack down from the list's top-left corner: at height 60, index 2 sits at y -120.
    rect.position = {0, -height * static_cast<float>(index), 0};
    auto* background = item->AddComponent<Image>();
    if (index == value) {
        background->color = pressedColor;
    }
    // Holds a handle, not a raw pointer, so a tap does nothing once the drop-down is gone.
    item->AddComponent<Button>()->clicked.AddListener([self = Handle<Dropdown>(this), index] {
        if (Dropdown* dropdown = self.Get()) {
            dropdown->Choose(index);
        }
    });
    GameObject* label = Engine::Current().CreateObject("Label", item);
    StretchOverParent(*label);
    auto* text = label->AddComponent<Text>();
    text->text = option;
    if (const Text* shown = caption.Get()) {
        text->fontSize = shown->fontSize;
        text->color = shown->color;
        text->bold = shown->bold;
    }
}

void Dropdown::Choose(int index) {
    // Closed before the value changes, so scene logic run by the events finds the list already
    // hidden. Selection returns to the drop-down because pressing the item had moved it to an
    // object that is now being destroyed.
    Hide();
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelected(&gameObject());
    }
    SetValue(index);
}

// Deactivated at once, so that no later touch of this frame lands on them.
void Dropdown::Hide() {
    for (Handle<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* object = part->Get()) {
            object->SetActive(false);
            Engine::Current().Destroy(object);
        }
        part->Reset();
    }
}

}  // namespace engine
