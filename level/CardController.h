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

// Raised with the card that has just turned up.
using OpenCard_Event = engine::Event<engine::GameObject*>;

// One playing card on the table: whether it lies face-down, and the look it
// takes once it has been matched. The face style of the level sets the
// matched look; the first flag that holds decides it, in the order vanish,
// customColor, customImage, then originalColor.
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

    static void Describe(engine::TypeDescription<CardController>& d) {
        d.Field("isClosed", &CardController::isClosed)
            .Field("vanish", &CardController::vanish)
            .Field("originalColor", &CardController::originalColor)
            .Field("customColor", &CardController::customColor)
            .Field("cardColor", &CardController::cardColor)
            .Field("customImage", &CardController::customImage)
            .Field("cardImage", &CardController::cardImage);
    }
};

}  // namespace zintra
