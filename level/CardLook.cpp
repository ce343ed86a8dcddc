/*
 * Changes the look of one card by writing to the images and rectangles of its body, back and
 * front, and to the matched settings of its controller. The images are looked up again on each
 * call, while the controller and the card's kind are read once, in the constructor. A null object,
 * image or controller makes a setter return quietly, so a style can make the same calls for cards
 * with different parts. Values are overwritten, not combined, so the last call wins.
 */
#include "level/CardLook.h"

#include "level/CardController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"

namespace zintra {
namespace {

engine::Image* ImageOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
}

// Replaces the scale outright: setting 0.9 twice leaves 0.9, not 0.81.
void Scale(engine::GameObject* object, engine::Vec3 scale) {
    if (object != nullptr) {
        object->rect().scale = scale;
    }
}

void Offsets(engine::GameObject* object, engine::Vec2 lowerLeft, engine::Vec2 upperRight) {
    if (object != nullptr) {
        object->rect().SetOffsets(lowerLeft, upperRight);
    }
}

constexpr engine::Vec3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

// The search is case-sensitive and the order of the tests decides: "SoundTarget" gives Target,
// while "target" gives Playing.
CardKind KindOfCard(std::string_view cardName) {
    if (cardName.find("Target") != std::string_view::npos) {
        return CardKind::Target;
    }
    if (cardName.find("Sound") != std::string_view::npos) {
        return CardKind::Sound;
    }
    return CardKind::Playing;
}

// The card and the resources are held by reference and the decorations as plain pointers, so they
// must outlive this object. A controller added or a name changed after construction goes
// unnoticed.
CardLook::CardLook(engine::GameObject& card, engine::GameObject* backCard,
                   engine::GameObject* frontCard, engine::Resources& resources)
    : card_(card),
      back_(backCard),
      front_(frontCard),
      resources_(resources),
      controller_(card.GetComponent<CardController>()),
      kind_(KindOfCard(card.name())) {}

engine::Vec2 CardLook::CardSize() const {
    return engine::PlacementOf(card_).size;
}

void CardLook::CardScale(float scale) {
    Scale(&card_, Uniform(scale));
}
void CardLook::BodyPicture(std::string_view path) {
    ShowPicture(BodyImage(), path);
}
void CardLook::BodyColor(engine::Color32 color) {
    Tint(BodyImage(), color);
}
void CardLook::HideBody() {
    Show(BodyImage(), false);
}

void CardLook::BackPicture(std::string_view path) {
    ShowPicture(BackImage(), path);
}
void CardLook::BackColor(engine::Color32 color) {
    Tint(BackImage(), color);
}
void CardLook::HideBack() {
    Show(BackImage(), false);
}
void CardLook::BackScale(float scale) {
    Scale(back_, Uniform(scale));
}
void CardLook::BackScale(engine::Vec3 scale) {
    Scale(back_, scale);
}
void CardLook::BackOffsets(engine::Vec2 lowerLeft, engine::Vec2 upperRight) {
    Offsets(back_, lowerLeft, upperRight);
}

void CardLook::FrontColor(engine::Color32 color) {
    Tint(FrontImage(), color);
}
void CardLook::FrontScale(float scale) {
    Scale(front_, Uniform(scale));
}
void CardLook::FrontOffsets(engine::Vec2 lowerLeft, engine::Vec2 upperRight) {
    Offsets(front_, lowerLeft, upperRight);
}

void CardLook::VanishWhenMatched() {
    if (controller_ != nullptr) {
        controller_->vanish = true;
    }
}

void CardLook::KeepColorWhenMatched() {
    if (controller_ != nullptr) {
        controller_->originalColor = true;
    }
}

void CardLook::ColorWhenMatched(engine::Color32 color) {
    if (controller_ != nullptr) {
        controller_->customColor = true;
        controller_->cardColor = color;
    }
}

// Switches the custom picture on and then stores it; StorePictureWhenMatched alone leaves
// customImage as it was.
void CardLook::PictureWhenMatched(std::string_view path) {
    if (controller_ != nullptr) {
        controller_->customImage = true;
        StorePictureWhenMatched(path);
    }
}

void CardLook::StorePictureWhenMatched(std::string_view path) {
    if (controller_ == nullptr) {
        return;
    }
    if (engine::Picture picture = resources_.LoadPicture(path)) {
        controller_->cardImage = std::move(picture);
    }
}

engine::Image* CardLook::BodyImage() const {
    return card_.GetComponent<engine::Image>();
}
engine::Image* CardLook::BackImage() const {
    return ImageOf(back_);
}
engine::Image* CardLook::FrontImage() const {
    return ImageOf(front_);
}

// The callers here, HideBody and HideBack, pass false. Setting a picture or a colour afterwards
// therefore does not bring a hidden image back.
void CardLook::Show(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->SetEnabled(shown);
    }
}

void CardLook::Tint(engine::Image* image, engine::Color32 color) {
    if (image != nullptr) {
        image->color = color;
    }
}

void CardLook::ShowPicture(engine::Image* image, std::string_view path) {
    // Returning here first means that no picture is loaded for a part the card lacks.
    if (image == nullptr) {
        return;
    }
    // Only the picture is replaced; the image's colour and its enabled state stay as they were.
    if (engine::Picture picture = resources_.LoadPicture(path)) {
        image->picture = std::move(picture);
    }
}

}  // namespace zintra
