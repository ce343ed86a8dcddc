/*
 * Carries a frame's touches, wheel turn, typed text, mouse position and key presses to the
 * controls and scroll views of the scene. The engine holds one static input pass, which forwards
 * to the most recently enabled system that still exists. Touches are handled first, so a press
 * that selects a text field also decides where the same frame's typing goes. A touch is followed
 * by a pointer record, found by id, from its press through its moves to its release. Controls,
 * scroll views and the selection are kept as handles and read again before use, because the
 * callbacks run scene logic that may destroy them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/ScreenMapping.h"
#include "platform/ui/TextInput.h"

namespace engine {
namespace {

GameObject* CatcherAt(Vec2 point) {
    return TopmostCatcherAt(Engine::Current().SceneRoot(), point);
}

ScrollView* ScrollViewAbove(GameObject* object) {
    for (; object != nullptr; object = object->parent()) {
        ScrollView* scroller = object->GetComponent<ScrollView>();
        if (scroller != nullptr && scroller->IsActiveAndEnabled()) {
            return scroller;
        }
    }
    return nullptr;
}

// A scroll view that does not take the turn is passed over, so a turn over a nested list can still
// reach a view further up.
ScrollView* WheelScrollerAbove(const GameObject* object, Vec2 notches) {
    for (; object != nullptr; object = object->parent()) {
        ScrollView* scroller = object->GetComponent<ScrollView>();
        if (scroller != nullptr && scroller->TakesWheel(notches)) {
            return scroller;
        }
    }
    return nullptr;
}

// The wheel lands where a touch would, and also on the viewport of a scroll
// view that takes the turn: a viewport may show content without catching touches.
GameObject* WheelTargetAt(Vec2 point, Vec2 notches) {
    return TopmostAt(Engine::Current().SceneRoot(), point, [notches](const GameObject& object) {
        if (CatchesTouches(object)) {
            return true;
        }
        const ScrollView* scroller = WheelScrollerAbove(&object, notches);
        // Content deeper inside the view does not match; the hit has to be the viewport of the
        // very view that would scroll.
        return scroller != nullptr && scroller->viewportObject() == &object;
    });
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Handles of destroyed systems are dropped first, so the last entry is alive. With A enabled
// before B, B is current; once B is disabled, A takes over again.
EventSystem* EventSystem::Current() {
    std::erase_if(enabled_, [](const Handle<EventSystem>& system) { return !system; });
    return enabled_.empty() ? nullptr : enabled_.back().Get();
}

// Entries typed while no event system listened are dropped.
void EventSystem::OnEnable() {
    enabled_.emplace_back(this);
    TextInput::Clear();
    // The pass is a static function tied to no instance. It stays set after the last system is
    // disabled, and then finds no current system and does nothing.
    Engine::Current().SetInputPass(&EventSystem::ProcessCurrent);
}

void EventSystem::OnDisable() {
    CancelAll();
    Hover(nullptr);
    std::erase(enabled_, Handle<EventSystem>(this));
    // If another system is still enabled, its next pass sets this again from its own selection.
    TextInput::SetReceiving(false);
}

void EventSystem::ProcessCurrent() {
    if (EventSystem* current = Current(); current != nullptr && current->IsActiveAndEnabled()) {
        current->Process();
    }
}

void EventSystem::Process() {
    const ScreenMapping mapping = ScreenMapping::Current();
    const std::vector<Touch> touches = Input::Touches();
    std::vector<int> liveIds;
    liveIds.reserve(touches.size());
    for (const Touch& touch : touches) {
        liveIds.push_back(touch.id);
    }
    // Runs before the touches are handled, for ids that left the list without an Ended or
    // Cancelled phase; their controls would otherwise stay pressed.
    ReleaseVanished(liveIds);
    for (const Touch& touch : touches) {
        const Vec2 point = mapping.ToCanvas(touch.position);
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(touch.id, point);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(touch.id, point);
                break;
            case TouchPhase::Ended:
                // The last position counts as a move too. With a threshold of 30, a touch on
                // scrollable content that ends 40 units from its start becomes a drag here, so the
                // release does not click.
                Move(touch.id, point);
                Release(touch.id, point, true);
                break;
            case TouchPhase::Cancelled:
                Release(touch.id, point, false);
                break;
        }
    }
    DeliverWheel(mapping);
    DeliverTextInput();
    FollowMouse(mapping);
    keyboard_.Process(Input::KeysPressed());
}

void EventSystem::FollowMouse(const ScreenMapping& mapping) {
    const std::optional<Vec2> mouse = Input::MousePosition();
    Selectable* over = mouse ? SelectableAbove(CatcherAt(mapping.ToCanvas(*mouse))) : nullptr;
    // The search stops at the nearest control: if that one is not interactable, nothing is
    // hovered, even with an interactable control above it.
    Hover(over != nullptr && over->IsInteractable() ? over : nullptr);
}

void EventSystem::Hover(Selectable* control) {
    Selectable* before = hovered_.Get();
    if (control == before) {
        return;
    }
    if (before != nullptr) {
        before->OnHover(false);
    }
    hovered_ = control;
    if (control != nullptr) {
        control->OnHover(true);
    }
}

// The selection changes last: deselecting a text field ends its edit, which
// runs scene logic.
void EventSystem::Press(int id, Vec2 point) {
    // Drops a leftover record with the same id without a click, so an id has at most one record.
    Release(id, point, false);
    GameObject* hit = CatcherAt(point);
    Selectable* control = SelectableAbove(hit);
    ScrollView* scroller = ScrollViewAbove(hit);
    if (scroller != nullptr) {
        scroller->StopMovement();  // a finger on gliding content holds it
    }
    const bool pressable = control != nullptr && control->IsInteractable();
    if (pressable) {
        control->OnPointerDown();
    }
    // Stored before the selection changes, so that if the deselection disables this system,
    // CancelAll still finds the record and lets the control go.
    pointers_.push_back({id, point, pressable ? control : nullptr, scroller, false});
    SetSelected(pressable ? &control->gameObject() : nullptr);
}

void EventSystem::Move(int id, Vec2 point) {
    Pointer* pointer = FindPointer(id);
    if (pointer == nullptr) {
        return;
    }
    ScrollView* scroller = pointer->scroller.Get();
    // Measured straight from the touch-down point, not along the path, and the limit itself
    // counts: from (100, 100) to (118, 124) is exactly 30 and starts a drag at the default
    // threshold. Moving back closer does not end it.
    if (!pointer->dragging && scroller != nullptr && scroller->IsActiveAndEnabled() &&
        Distance(point, pointer->start) >= dragThreshold) {
        // The drag takes the touch from where it went down; the control under
        // it is let go without a click.
        pointer->dragging = true;
        scroller->BeginDrag(pointer->start);
        if (Selectable* pressed = pointer->pressed.Get()) {
            pressed->OnPointerUp();
        }
        pointer->pressed.Reset();
    }
    if (pointer->dragging && scroller != nullptr) {
        scroller->Drag(point);
    }
    if (Selectable* pressed = pointer->pressed.Get()) {
        // The same test as at release, so what the control shows while held agrees with whether
        // letting go would click.
        pressed->OnPointerInside(SelectableAbove(CatcherAt(point)) == pressed);
    }
}

// The pointer is gone before the click runs, whatever the click does.
void EventSystem::Release(int id, Vec2 point, bool mayClick) {
    const auto it = std::find_if(pointers_.begin(), pointers_.end(),
                                 [id](const Pointer& pointer) { return pointer.id == id; });
    if (it == pointers_.end()) {
        return;
    }
    // A copy, since the erase invalidates the iterator.
    const Pointer pointer = *it;
    pointers_.erase(it);
    if (ScrollView* scroller = pointer.scroller.Get(); scroller != nullptr && pointer.dragging) {
        scroller->EndDrag();
    }
    Selectable* pressed = pointer.pressed.Get();
    if (pressed == nullptr) {
        return;
    }
    const bool inside = SelectableAbove(CatcherAt(point)) == pressed;
    pressed->OnPointerUp();
    // Asked again because the control may have stopped being interactable since the press.
    if (mayClick && inside && pressed->IsInteractable()) {
        PlayClickSound();
        pressed->OnClick();
    }
}

void EventSystem::PlayClickSound() const {
    if (clickSound) {
        Engine::Current().audio().Play(clickSound);
    }
}

void EventSystem::ReleaseVanished(const std::vector<int>& liveIds) {
    // Collected first because Release erases from the list being walked. The start point passed on
    // has no effect, as a click is ruled out.
    std::vector<Pointer> vanished;
    for (const Pointer& pointer : pointers_) {
        if (std::find(liveIds.begin(), liveIds.end(), pointer.id) == liveIds.end()) {
            vanished.push_back(pointer);
        }
    }
    for (const Pointer& pointer : vanished) {
        Release(pointer.id, pointer.start, false);
    }
}

void EventSystem::CancelAll() {
    // The list is emptied before any callback runs, so a callback that comes back here finds no
    // pointer to end twice.
    const std::vector<Pointer> cancelled = std::exchange(pointers_, {});
    for (const Pointer& pointer : cancelled) {
        if (ScrollView* scroller = pointer.scroller.Get();
            scroller != nullptr && pointer.dragging) {
            scroller->EndDrag();
        }
        if (Selectable* pressed = pointer.pressed.Get()) {
            pressed->OnPointerUp();
        }
    }
}

void EventSystem::DeliverWheel(const ScreenMapping& mapping) {
    const Vec2 notches = Input::WheelNotches();
    if (notches == Vec2{}) {
        return;
    }
    const GameObject* target = WheelTargetAt(mapping.ToCanvas(Input::WheelPosition()), notches);
    if (ScrollView* scroller = WheelScrollerAbove(target, notches)) {
        scroller->Wheel(notches);
    }
}

void EventSystem::DeliverTextInput() {
    // Taken even when no text field is selected; the entries are then dropped.
    const std::vector<TextInputEvent> entries = TextInput::Take();
    GameObject* current = selected();
    InputField* field = current != nullptr ? current->GetComponent<InputField>() : nullptr;
    if (field != nullptr) {
        for (const TextInputEvent& entry : entries) {
            field->Receive(entry);
        }
    }
    // Judged after delivery, so a change of focus caused by an entry counts in this frame.
    TextInput::SetReceiving(field != nullptr && field->IsFocused() && field->IsInteractable());
}

// The result points into the list and holds only until a record is added or erased.
EventSystem::Pointer* EventSystem::FindPointer(int id) {
    const auto it = std::find_if(pointers_.begin(), pointers_.end(),
                                 [id](const Pointer& pointer) { return pointer.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.Get();
    // Pressing the selected element again deselects nothing, so a text field keeps its edit.
    if (previous == object) {
        return;
    }
    selected_ = object;
    if (previous == nullptr) {
        return;
    }
    // Gathered as handles before any call, because a deselection may change the component list or
    // destroy a control still waiting its turn.
    std::vector<Handle<Selectable>> controls;
    for (const auto& component : previous->components()) {
        if (auto* control = dynamic_cast<Selectable*>(component.get())) {
            controls.emplace_back(control);
        }
    }
    for (const auto& control : controls) {
        if (Selectable* alive = control.Get()) {
            alive->OnDeselect();
        }
    }
}

}  // namespace engine
