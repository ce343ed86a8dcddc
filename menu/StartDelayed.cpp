/*
 * Waits out the set delay in a sequence, then deactivates the blocking panel.
 */
#include "menu/StartDelayed.h"

#include "core/PanelControl.h"

namespace zintra {

void StartDelayed::OnFirstFrame() {
    StartSequence(RemoveBlock());
}

engine::Sequence StartDelayed::RemoveBlock() {
    co_await engine::WaitSeconds{delay};
    SetObjectActive(blockPanel, false);
}

}  // namespace zintra
