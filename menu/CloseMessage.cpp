#include "menu/CloseMessage.h"

#include "core/PanelControl.h"

namespace zintra {

void CloseMessage::CloseSkipped() {
    StartSequence(CloseWindow());
}

engine::Sequence CloseMessage::CloseWindow() {
    const engine::Handle<engine::GameObject> panel(
        gameObject().ChildCount() > 0 ? gameObject().GetChild(0) : nullptr);
    PlayObjectClip(panel, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    // Deactivating its own object ends this sequence once it yields.
    gameObject().SetActive(false);
    SetObjectActive(panel, false);
}

}  // namespace zintra
