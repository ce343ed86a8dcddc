#include "level/PauseManager.h"

#include "core/PanelControl.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace zintra {

void PauseManager::OnEnable() {
    StartSequence(PauseGame());
}

void PauseManager::OnDisable() {
    if (paused_) {
        paused_ = false;
        engine::Time::SetTimeScale(1);
    }
}

engine::Sequence PauseManager::PauseGame() {
    const engine::Handle<engine::GameObject> panel(&gameObject());
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    engine::Time::SetTimeScale(0);
    paused_ = true;
}

void PauseManager::ResumeGame() {
    // A pause still waiting for the window to finish opening would stop time
    // again after this.
    StopAllSequences();
    engine::Time::SetTimeScale(1);
    paused_ = false;
    StartSequence(CloseWindow());
}

engine::Sequence PauseManager::CloseWindow() {
    const engine::Handle<engine::GameObject> panel(&gameObject());
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(panel, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    if (engine::GameObject* window = gameObject().parent()) {
        window->SetActive(false);
    }
}

}  // namespace zintra
