#pragma once

#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"

namespace engine {

struct ScreenMapping;

// Turns the frame's touches into presses, clicks and drags of the UI, right
// after the engine takes the touches and before any step of the frame.
//
// A touch that goes down lands on the topmost catcher under it (see
// TopmostCatcherAt); the nearest enabled control at or above that object is
// pressed, if it is interactable, and becomes the selected element; a press
// elsewhere leaves nothing selected. Releasing the touch inside the pressed
// control clicks it. Once the touch has travelled `dragThreshold` canvas units
// it drags the nearest enabled scroll view at or above the object it went down
// on, and the press is dropped without a click. A wheel turn lands on the
// topmost catcher or scroll view viewport under the pointer and scrolls the
// nearest enabled scroll view at or above it that scrolls along the turn's
// axis. Keyboard entry goes to the selected text field while it is focused;
// other keys move and use the keyboard focus (see KeyboardFocus). Every click
// plays the click sound, when one is set. The mouse pointer, held or not,
// hovers the nearest interactable control at or above the topmost catcher
// under it.
//
// Scenes place one; the latest enabled is the current one.
class EventSystem : public Component {
public:
    float dragThreshold = 30;
    Sound clickSound;

    static EventSystem* Current();

    // The element last pressed, kept after the release until the next press.
    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    // The control under the mouse pointer that a press would press, if any.
    const Selectable* hovered() const { return hovered_.Get(); }
    // The control the arrow keys came to, while a tap could reach it.
    GameObject* focused() const { return keyboard_.focused(); }

    static void Describe(TypeDescription<EventSystem>& d) {
        d.Field("dragThreshold", &EventSystem::dragThreshold)
            .Field("clickSound", &EventSystem::clickSound);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        int id = 0;
        Vec2 start;
        Handle<Selectable> pressed;
        Handle<ScrollView> scroller;
        bool dragging = false;
    };

    static void ProcessCurrent();
    void Process();
    void Press(int id, Vec2 point);
    void Move(int id, Vec2 point);
    void Release(int id, Vec2 point, bool mayClick);
    void ReleaseVanished(const std::vector<int>& liveIds);
    void CancelAll();
    static void DeliverWheel(const ScreenMapping& mapping);
    void DeliverTextInput();
    void FollowMouse(const ScreenMapping& mapping);
    void Hover(Selectable* control);
    void PlayClickSound() const;
    Pointer* FindPointer(int id);

    std::vector<Pointer> pointers_;
    Handle<GameObject> selected_;
    Handle<Selectable> hovered_;
    KeyboardFocus keyboard_;

    static inline std::vector<Handle<EventSystem>> enabled_;
};

}  // namespace engine
