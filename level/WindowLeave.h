#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The window that asks whether to abandon the challenge; its child 0 is the
// animated panel. Leaving drops the running level, removes the challenge's
// record when it has no stars yet and returns to the menu. The times-up
// window leaves the same way.
class WindowLeave : public engine::Component {
public:
    // Keeps playing: the window closes.
    void Cancel();
    // Leaves after 0.25 s.
    void LoadMenu();
    void LoadMenuDelayed();
    engine::Sequence CancelLeave();

    static void Describe(engine::TypeDescription<WindowLeave>& d) {
        d.Operation("Cancel", &WindowLeave::Cancel)
            .Operation("LoadMenu", &WindowLeave::LoadMenu)
            .Operation("LoadMenuDelayed", &WindowLeave::LoadMenuDelayed)
            .Operation("CancelLeave", &WindowLeave::CancelLeave);
    }
};

}  // namespace zintra
