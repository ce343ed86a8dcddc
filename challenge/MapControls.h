#pragma once

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zintra {

// The map's settings and totals buttons and its island caption, which a window
// over the map disables and dims while it is open. Each does nothing once the
// object is gone or lacks the widget.

inline constexpr engine::Color32 kDimmedCaption{255, 255, 255, 96};
inline constexpr engine::Color32 kOpaqueCaption{255, 255, 255, 255};

inline void SetButtonInteractable(const engine::Handle<engine::GameObject>& object,
                                  bool interactable) {
    if (engine::GameObject* alive = object.Get()) {
        if (auto* button = alive->GetComponent<engine::Button>()) {
            button->interactable = interactable;
        }
    }
}

inline void TintLabel(const engine::Handle<engine::GameObject>& object, engine::Color32 colour) {
    if (engine::GameObject* alive = object.Get()) {
        if (auto* label = alive->GetComponentInChildren<engine::Text>()) {
            label->color = colour;
        }
    }
}

// Both buttons and the caption together.
inline void SetMapControlsUsable(const engine::Handle<engine::GameObject>& buttonSettings,
                                 const engine::Handle<engine::GameObject>& buttonPlayerInfo,
                                 const engine::Handle<engine::GameObject>& islandInfo,
                                 bool usable) {
    SetButtonInteractable(buttonSettings, usable);
    SetButtonInteractable(buttonPlayerInfo, usable);
    TintLabel(islandInfo, usable ? kOpaqueCaption : kDimmedCaption);
}

}  // namespace zintra
