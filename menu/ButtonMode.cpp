/*
 * Shows either the start or the pause button and opens windows after a short delay. The choice is
 * made on enabling, so a level that starts while the bar is visible does not swap the buttons
 * here.
 */
#include "menu/ButtonMode.h"

#include "level/LevelManager.h"

namespace zintra {

void ButtonMode::OnEnable() {
    const LevelManager* level = LevelManager::Instance();
    const bool running = level != nullptr && level->levelStarted;
    if (auto* start = startButton.Get()) {
        start->SetActive(!running);
    }
    if (auto* pause = pauseButton.Get()) {
        pause->SetActive(running);
    }
}

void ButtonMode::OpenWindow(engine::GameObject* window) {
    StartSequence(OpenWindowDelayed(engine::Handle<engine::GameObject>(window)));
}

engine::Sequence ButtonMode::OpenWindowDelayed(engine::Handle<engine::GameObject> window) {
    co_await engine::WaitSeconds{0.25};
    if (auto* target = window.Get()) {
        target->SetActive(true);
    }
}

}  // namespace zintra
