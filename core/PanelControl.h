#pragma once

#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Text.h"

namespace zintra {

// Small acts on scene objects held by handle, each doing nothing once the
// object is gone, so that flows can run over panels that data may leave out.

inline void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* alive = object.Get()) {
        alive->SetActive(active);
    }
}

inline void SetLabelText(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* alive = label.Get()) {
        alive->text = std::move(text);
    }
}

inline void PlayObjectClip(const engine::Handle<engine::GameObject>& object,
                           std::string_view clip) {
    if (engine::GameObject* alive = object.Get()) {
        if (auto* animation = alive->GetComponent<engine::Animation>()) {
            animation->Play(clip);
        }
    }
}

// False for an object without an animation, or one already gone.
inline bool IsObjectAnimating(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* alive = object.Get();
    if (alive == nullptr) {
        return false;
    }
    const auto* animation = alive->GetComponent<engine::Animation>();
    return animation != nullptr && animation->IsPlaying();
}

}  // namespace zintra
