#include "ads/AdMessageWindow.h"

#include "core/PanelControl.h"

namespace zintra {

void AdMessageWindow::Close() {
    StartSequence(Closing());
}

engine::Sequence AdMessageWindow::Closing() {
    const engine::Handle<engine::GameObject> panel(
        gameObject().ChildCount() > 0 ? gameObject().GetChild(0) : nullptr);
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(panel, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    SetObjectActive(panel, false);
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
