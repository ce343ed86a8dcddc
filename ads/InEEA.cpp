#include "ads/InEEA.h"

#include "core/PanelControl.h"

namespace zintra {

void InEEA::CloseWindow() {
    StartSequence(Closing());
}

engine::Sequence InEEA::Closing() {
    const engine::Handle<engine::GameObject> window(&gameObject());
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    SetObjectActive(panelGDPR, true);
    co_await engine::WaitSeconds{1};
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
