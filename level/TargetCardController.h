#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

class LevelManager;

// Raised with the object that is now the level's target.
using OpenTargetCard_Event = engine::Event<engine::GameObject*>;

// The card the player plays against. In a target level it shows the picture
// to find, turns up by itself when the level controller asks for it and
// takes the name of that picture while it lies face-up. In a sound level it
// is a button that plays the sound of the current picture; its face object,
// named after the picture, is the target then.
//
// The object carries a body image, an animation with "OpenCard" and
// "CloseCard", a button and, in sound levels, an audio player; child 0 holds
// an image, child 1 is the face image.
class TargetCardController : public engine::Component {
public:
    OpenTargetCard_Event OpenTargetCardEvent;
    bool isClosed = true;

    // Listener of the level controller's FlipTargetCard.
    void ListenerAutoFlipTargetCard();
    // Run as the delayed call "AutoFlipCard".
    void AutoFlipCard();
    // The sound card's tap handler; also reached by the message "FlipCard".
    void FlipCard();
    // Turns the card over behind the input blocker.
    engine::Sequence BlockCards();
    // Lights the sound card while its sound plays.
    engine::Sequence ChangeColor();

    static void Describe(engine::TypeDescription<TargetCardController>& d) {
        d.Field("isClosed", &TargetCardController::isClosed)
            .Operation("ListenerAutoFlipTargetCard",
                       &TargetCardController::ListenerAutoFlipTargetCard)
            .Operation("AutoFlipCard", &TargetCardController::AutoFlipCard)
            .Operation("FlipCard", &TargetCardController::FlipCard)
            .Operation("BlockCards", &TargetCardController::BlockCards)
            .Operation("ChangeColor", &TargetCardController::ChangeColor);
    }

protected:
    // First-frame step, once the whole level is set up.
    void OnFirstFrame() override;
    // Destruction step: detaches the card from the controller it listened to.
    void OnDestroy() override;

private:
    void ListenToLevel(LevelManager& level);
    void ShowCurrentPicture(const LevelManager& level);
    void SetInputBlocked(bool blocked);
    void RaiseOpened(engine::GameObject& target);
    engine::GameObject* Face() const { return gameObject().GetChild(1); }

    engine::Handle<engine::GameObject> inputBlocker;
    bool firstCard = true;
    // The controller whose FlipTargetCard this card listens to.
    engine::Handle<LevelManager> listenedLevel_;
};

}  // namespace zintra
