#pragma once

#include <string_view>

#include "platform/Math.h"

namespace engine {
class GameObject;
class Image;
class Resources;
}  // namespace engine

namespace zintra {

class CardController;

// What a card is on the table, told by its name.
enum class CardKind { Playing, Target, Sound };

// "Target" anywhere in the name makes a target card; otherwise "Sound" makes a
// sound card; every other card is a playing card.
CardKind KindOfCard(std::string_view cardName);

// The parts of one card that a face style sets: the card's own image (its
// body), the back and front decorations, and the matched look kept by the
// card's controller. A part the card lacks is skipped, so a sound card, which
// has no controller, takes no matched look; a picture that cannot be loaded
// leaves the one shown.
class CardLook {
public:
    CardLook(engine::GameObject& card, engine::GameObject* backCard, engine::GameObject* frontCard,
             engine::Resources& resources);

    CardKind kind() const { return kind_; }
    // The card's rectangle as laid out, before scaling.
    engine::Vec2 CardSize() const;

    void CardScale(float scale);
    void BodyPicture(std::string_view path);
    void BodyColor(engine::Color32 color);
    void HideBody();

    void BackPicture(std::string_view path);
    void BackColor(engine::Color32 color);
    void HideBack();
    void BackScale(float scale);
    void BackScale(engine::Vec3 scale);
    void BackOffsets(engine::Vec2 lowerLeft, engine::Vec2 upperRight);

    void FrontColor(engine::Color32 color);
    void FrontScale(float scale);
    void FrontOffsets(engine::Vec2 lowerLeft, engine::Vec2 upperRight);

    // The matched look.
    void VanishWhenMatched();
    void KeepColorWhenMatched();
    void ColorWhenMatched(engine::Color32 color);
    void PictureWhenMatched(std::string_view path);
    // Stores the picture without using it: a colour rule still decides.
    void StorePictureWhenMatched(std::string_view path);

private:
    engine::Image* BodyImage() const;
    engine::Image* BackImage() const;
    engine::Image* FrontImage() const;
    static void Show(engine::Image* image, bool shown);
    static void Tint(engine::Image* image, engine::Color32 color);
    void ShowPicture(engine::Image* image, std::string_view path);

    engine::GameObject& card_;
    engine::GameObject* back_;
    engine::GameObject* front_;
    engine::Resources& resources_;
    CardController* controller_;
    CardKind kind_;
};

}  // namespace zintra
