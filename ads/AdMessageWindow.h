#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// A message window of the ad flows (a skipped video, the last chapter) that
// only closes: child 0 is the animated panel.
class AdMessageWindow : public engine::Component {
public:
    // Bound to the close button.
    void Close();
    engine::Sequence Closing();

    static void Describe(engine::TypeDescription<AdMessageWindow>& d) {
        d.Operation("Close", &AdMessageWindow::Close);
    }
};

}  // namespace zintra
