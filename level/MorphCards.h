#pragma once

#include <string>

#include "level/LevelTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

class CardLook;

// Gives a card (a playing card, the target card or the sound card) the look
// of its level's face style. On creation the card gets its back and front
// decorations; once its level has been set up the card is wrapped in a card
// container and restyled by its level's face style, while the input blocker
// covers the screen in the challenge's colour.
class MorphCards : public engine::Component {
public:
    // Restyles the card by its kind and its level's face style.
    void MorphCard();
    // Decorates, waits for the level, wraps and restyles the card.
    engine::Sequence HandleContainer();

    engine::GameObject* BackCard() const { return backCard.Get(); }
    engine::GameObject* FrontCard() const { return frontCard.Get(); }
    // The face style applied, by its name; empty until the card is restyled.
    const std::string& CardTypeName() const { return cardType; }

    static void Describe(engine::TypeDescription<MorphCards>& d) {
        d.Operation("MorphCard", &MorphCards::MorphCard);
    }

protected:
    // Creation step: finds the input blocker and starts HandleContainer.
    void OnCreate() override;

private:
    engine::GameObject* AddDecoration(const char* templateName);
    void CoverScreen();
    void UncoverScreen();
    void WrapInContainer();
    void ApplyKindLook(CardLook& look, CardType style);

    engine::Handle<engine::GameObject> backCard;
    engine::Handle<engine::GameObject> frontCard;
    std::string cardType;
    engine::Handle<engine::GameObject> inputBlocker;
    engine::Handle<engine::GameObject> container;
};

}  // namespace zintra
