/*
 * Blocks the settings button on enabling and hands it back at the end of a timed closing sequence.
 * The sequence waits briefly, plays the closing clip, waits for it to finish and then hides the
 * window.
 */
#include "challenge/LastChapter.h"

#include "challenge/MapControls.h"
#include "core/PanelControl.h"
#include "platform/animation/Animation.h"

namespace zintra {

void LastChapter::OnEnable() {
    SetButtonInteractable(buttonSettings, false);
}

void LastChapter::CloseWindow() {
    StartSequence(Closing());
}

engine::Sequence LastChapter::Closing() {
    // Both objects are looked up before the first wait and held in handles, since either may be
    // gone by the time the sequence resumes.
    auto* found = gameObject().GetComponentInChildren<engine::Animation>();
    const engine::Handle<engine::GameObject> animated(found == nullptr ? nullptr
                                                                       : &found->gameObject());
    const engine::Handle<engine::GameObject> window(
        gameObject().ChildCount() > 0 ? gameObject().GetChild(0) : nullptr);
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(animated, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[animated] { return IsObjectAnimating(animated); }};
    SetObjectActive(window, false);
    // The button must be released before the object deactivates, as nothing after that step is
    // sure to run.
    SetButtonInteractable(buttonSettings, true);
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
