#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Removes a panel that blocks the window's controls a moment after the window
// first starts, so that a tap meant for the screen before does not land on it.
class StartDelayed : public engine::Component {
public:
    engine::Handle<engine::GameObject> blockPanel;
    float delay = 0;

    static void Describe(engine::TypeDescription<StartDelayed>& d) {
        d.Field("blockPanel", &StartDelayed::blockPanel).Field("delay", &StartDelayed::delay);
    }

protected:
    // First-frame step: starts the wait.
    void OnFirstFrame() override;

private:
    engine::Sequence RemoveBlock();
};

}  // namespace zintra
