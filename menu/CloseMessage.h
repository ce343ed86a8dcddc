#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// A message window that closes through the animation of its first child, the
// panel.
class CloseMessage : public engine::Component {
public:
    // Bound to the window's close control.
    void CloseSkipped();
    engine::Sequence CloseWindow();

    static void Describe(engine::TypeDescription<CloseMessage>& d) {
        d.Operation("CloseSkipped", &CloseMessage::CloseSkipped);
    }
};

}  // namespace zintra
