#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {
class GameObject;
}

namespace zintra {

class LevelManager;

// Raised with the card that has just turned up.
using OpenCard_Event = engine::Event<engine::GameObject*>;

// One playing card on the table: whether it lies face-down, and the look it
// takes once it has been matched. The face style of the level sets the
// matched look; the first flag that holds decides it, in the order vanish,
// customColor, customImage, then originalColor.
//
// A tap turns the card up and hands it to the level controller, which
// collects the turned cards into an attempt and turns them back.
class CardController : public engine::Component {
public:
    OpenCard_Event OpenCardEvent;
    bool isClosed = true;
    // The body becomes fully transparent.
    bool vanish = false;
    // The body keeps its own colour instead of turning gold.
    bool originalColor = false;
    // The body takes cardColor.
    bool customColor = false;
    engine::Color32 cardColor{32, 32, 32, 255};
    // The body takes cardImage.
    bool customImage = false;
    engine::Picture cardImage;

    // The card's tap handler: turns the card up unless the table refuses it.
    void FlipCard();

    static void Describe(engine::TypeDescription<CardController>& d) {
        d.Field("isClosed", &CardController::isClosed)
            .Field("vanish", &CardController::vanish)
            .Field("originalColor", &CardController::originalColor)
            .Field("customColor", &CardController::customColor)
            .Field("cardColor", &CardController::cardColor)
            .Field("customImage", &CardController::customImage)
            .Field("cardImage", &CardController::cardImage)
            .Operation("FlipCard", &CardController::FlipCard);
    }

protected:
    // First-frame step, once the whole level is set up: the card starts
    // face-down and reports its turns to a valid level.
    void OnFirstFrame() override;
    // Destruction step.
    void OnDestroy() override;

private:
    bool RefusesTap() const;
    bool TableRefuses(const LevelManager& level) const;
};

}  // namespace zintra
