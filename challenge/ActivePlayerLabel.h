#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Shows the active player's name in the text label of its object, cut where
// long, and follows a change of player or name from the next frame on.
class ActivePlayerLabel : public engine::Component {
public:
    static void Describe(engine::TypeDescription<ActivePlayerLabel>&) {}

protected:
    void OnEnable() override { Show(); }
    // Per frame: a rename or another slot shows without a call from the window.
    void OnFrame() override { Show(); }

private:
    void Show();
};

}  // namespace zintra
