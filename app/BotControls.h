#pragma once

#include "platform/GameObject.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace zintra {

// What the bots ask of a control before they tap it, as a player's eye would.
inline bool IsAnimating(const engine::GameObject* object) {
    const auto* animation = object != nullptr ? object->GetComponent<engine::Animation>() : nullptr;
    return animation != nullptr && animation->IsPlaying();
}

// A button that stands still and takes taps.
inline bool IsTappable(const engine::GameObject* object) {
    if (object == nullptr || IsAnimating(object)) {
        return false;
    }
    const auto* button = object->GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable();
}

// A switch that stands still and takes taps.
inline bool IsSwitchable(const engine::GameObject* object) {
    if (object == nullptr || IsAnimating(object)) {
        return false;
    }
    const auto* toggle = object->GetComponent<engine::Toggle>();
    return toggle != nullptr && toggle->IsInteractable();
}

}  // namespace zintra
