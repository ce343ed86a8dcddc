#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The level scene's start and pause buttons: whichever fits the level's state
// is shown each time the bar appears.
class ButtonMode : public engine::Component {
public:
    engine::Handle<engine::GameObject> startButton;
    engine::Handle<engine::GameObject> pauseButton;

    // Bound to a control: opens the window a quarter second later, once the
    // button's own animation has had its moment.
    void OpenWindow(engine::GameObject* window);

    static void Describe(engine::TypeDescription<ButtonMode>& d) {
        d.Field("startButton", &ButtonMode::startButton)
            .Field("pauseButton", &ButtonMode::pauseButton)
            .Operation("OpenWindow", &ButtonMode::OpenWindow);
    }

protected:
    void OnEnable() override;

private:
    engine::Sequence OpenWindowDelayed(engine::Handle<engine::GameObject> window);
};

}  // namespace zintra
