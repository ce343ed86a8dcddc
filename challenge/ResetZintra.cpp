/*
 * Turns the choices of a confirmation window into per-slot marks in the settings store and then
 * closes the window. Both ways out settle all three marks before the closing sequence starts, so
 * the marks do not depend on the animation.
 */
#include "challenge/ResetZintra.h"

#include <array>
#include <string>

#include "core/PanelControl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

// The order must match the toggles in Reset, which pairs the two arrays by index.
constexpr std::array<const char*, 3> kDeleteMarks{"_DeletePlayer1", "_DeletePlayer2",
                                                  "_DeletePlayer3"};

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

void WithdrawMark(const char* mark) {
    if (Settings().Has(mark)) {
        Settings().Delete(mark);
    }
}

}  // namespace

void ResetZintra::Reset() {
    const std::array<const engine::Handle<engine::Toggle>*, 3> toggles{&player1, &player2,
                                                                       &player3};
    for (std::size_t slot = 0; slot < toggles.size(); ++slot) {
        const engine::Toggle* toggle = toggles[slot]->Get();
        if (toggle != nullptr && toggle->isOn) {
            Settings().SetString(kDeleteMarks[slot], "");
        } else {
            // A toggle that is off or gone also removes a mark left by an earlier Reset, so the
            // latest one decides for each slot.
            WithdrawMark(kDeleteMarks[slot]);
        }
    }
    StartSequence(Closing());
}

void ResetZintra::Cancel() {
    // Covers marks set on an earlier visit too, whatever the toggles show now.
    for (const char* mark : kDeleteMarks) {
        WithdrawMark(mark);
    }
    StartSequence(Closing());
}

engine::Sequence ResetZintra::Closing() {
    const engine::Handle<engine::GameObject> window(&gameObject());
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
