#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The pause window's animated panel (its parent is the window): game time
// stands still from the end of the panel's opening until the player resumes.
class PauseManager : public engine::Component {
public:
    // Resume control: time runs again, then the window closes; pressed while
    // the window is still opening, time is not stopped at all.
    void ResumeGame();

    engine::Sequence PauseGame();
    engine::Sequence CloseWindow();

    static void Describe(engine::TypeDescription<PauseManager>& d) {
        d.Operation("ResumeGame", &PauseManager::ResumeGame)
            .Operation("PauseGame", &PauseManager::PauseGame);
    }

protected:
    // Enable step: each opening of the panel pauses the game once it is open.
    void OnEnable() override;
    // Disable step: a panel closed by any other way than resuming must not
    // leave the game frozen.
    void OnDisable() override;

private:
    bool paused_ = false;
};

}  // namespace zintra
