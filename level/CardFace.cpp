/*
 * Small helpers for a card's face, name and animation, which tolerate missing parts by doing
 * nothing. The face functions go through FaceImageOf, so the child that holds the face is chosen
 * in one place.
 */
#include "level/CardFace.h"

#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"

namespace zintra {

engine::Image* FaceImageOf(const engine::GameObject& card) {
    const engine::GameObject* face = card.GetChild(1);
    return face != nullptr ? face->GetComponent<engine::Image>() : nullptr;
}

// Changes the picture only; the object's name, which matching compares, needs a separate call to
// NameAfter or NameAfterFace.
void ShowOnFace(engine::GameObject& card, const engine::Picture& picture) {
    if (engine::Image* face = FaceImageOf(card)) {
        face->picture = picture;
    }
}

void NameAfterFace(engine::GameObject& card) {
    if (const engine::Image* face = FaceImageOf(card)) {
        NameAfter(card, face->picture);
    }
}

void NameAfter(engine::GameObject& object, const engine::Picture& picture) {
    if (picture) {
        object.SetName(picture->name);
    }
}

void PlayCardClip(engine::GameObject& card, std::string_view clip) {
    if (auto* animation = card.GetComponent<engine::Animation>()) {
        animation->Play(clip);
    }
}

bool IsCardAnimating(const engine::GameObject& card) {
    const auto* animation = card.GetComponent<engine::Animation>();
    // A card without an animation counts as idle, so its taps are not held back on that account.
    return animation != nullptr && animation->IsPlaying();
}

}  // namespace zintra
