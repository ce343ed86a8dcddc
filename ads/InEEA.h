#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The information window shown to players in the European Economic Area:
// closing it opens the consent window.
class InEEA : public engine::Component {
public:
    engine::Handle<engine::GameObject> panelGDPR;

    // Bound to the window's close button.
    void CloseWindow();

    static void Describe(engine::TypeDescription<InEEA>& d) {
        d.Field("panelGDPR", &InEEA::panelGDPR).Operation("CloseWindow", &InEEA::CloseWindow);
    }

private:
    engine::Sequence Closing();
};

}  // namespace zintra
