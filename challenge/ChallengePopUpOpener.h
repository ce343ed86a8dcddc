#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// On a map node, whose template cannot reach the scene it is placed in: its
// button's click finds the scene's challenge pop-up, "Canvas/Challenge
// Container", and opens it for the node that the press selected.
class ChallengePopUpOpener : public engine::Component {
public:
    static void Describe(engine::TypeDescription<ChallengePopUpOpener>& d) {
        d.Operation("Open", &ChallengePopUpOpener::Open);
    }

    // Bound to the node's button. A scene without the pop-up gives an error
    // line and nothing more.
    void Open();
};

}  // namespace zintra
