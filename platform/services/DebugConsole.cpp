/*
 * Creates the overlay object once: a live handle makes later calls return early, and the handle is
 * stored only after the component has been added.
 */
#include "platform/services/DebugConsole.h"

#include "platform/Engine.h"
#include "platform/services/DebugConsoleOverlay.h"

namespace engine {

void DebugConsole::Initialize() {
    if (IsShown()) {
        return;
    }
    Engine& engine = Engine::Current();
    GameObject* panel = engine.CreateObject(DebugConsoleOverlay::kObjectName);
    if (panel == nullptr) {
        return;
    }
    engine.KeepAlive(panel);
    panel->AddComponent<DebugConsoleOverlay>();
    panel_ = panel;
}

}  // namespace engine
