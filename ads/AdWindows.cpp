/*
 * Opens a window of the current scene by its container's name, for the skipped-video, last-chapter
 * and dummy-ad windows.
 */
#include "ads/AdWindows.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zintra {

engine::GameObject* OpenCanvasWindow(std::string_view container) {
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    engine::GameObject* found = canvas != nullptr ? canvas->FindChild(container) : nullptr;
    // A container without children counts as missing, which keeps GetChild(0) below valid.
    if (found == nullptr || found->ChildCount() == 0) {
        engine::Log::Error(std::string(container) + " not found in Hierarchy...");
        return nullptr;
    }
    found->SetActive(true);
    found->GetChild(0)->SetActive(true);
    return found;
}

}  // namespace zintra
