#pragma once

#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace engine {

// The in-game debug console: once initialised, the last log lines are shown
// in a panel over the bottom of every scene, in the window and in screenshots.
class DebugConsole {
public:
    // Adds the panel to the running scene, kept across scene loads. Changes
    // nothing while the panel is up.
    void Initialize();
    bool IsShown() const { return panel_.Get() != nullptr; }

private:
    Handle<GameObject> panel_;
};

}  // namespace engine
