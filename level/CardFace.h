#pragma once

#include <string_view>

#include "platform/Assets.h"
#include "platform/GameObject.h"

namespace engine {
class Image;
}

namespace zintra {

// A card's face is the image of its child 1: dealing puts the card's picture
// there, and the card (or the target) goes by that picture's name.

// The face image, or null when the card has no child 1 with an image.
engine::Image* FaceImageOf(const engine::GameObject& card);
void ShowOnFace(engine::GameObject& card, const engine::Picture& picture);
// Names the object after the picture its face shows; a face without a
// picture leaves the name as it is.
void NameAfterFace(engine::GameObject& card);
// Names the object after the picture; none leaves the name as it is.
void NameAfter(engine::GameObject& object, const engine::Picture& picture);

// Plays a clip of the object's animation; an object without one stays as it is.
void PlayCardClip(engine::GameObject& card, std::string_view clip);
bool IsCardAnimating(const engine::GameObject& card);

}  // namespace zintra
