/*
 * Ends the run when the window closes, either by handing over to the menu's active SettingsManager
 * or by posting and storing the play time itself.
 */
#include "menu/WindowClose.h"

#include "core/Quitting.h"
#include "core/Welkap.h"
#include "menu/SettingsManager.h"
#include "net/WebManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/services/Activity.h"

namespace zintra {

void QuitOnWindowClose() {
    SettingsManager* settings = SettingsManager::instance;
    if (engine::Application::LoadedSceneName() == "Menu" && settings != nullptr &&
        settings->IsActiveAndEnabled()) {
        settings->Quit();
        return;
    }
    // A close that arrives while a quit is already under way stops here, so the play time is not
    // posted again.
    if (!quitting::Begin()) {
        return;
    }
    if (WebManager::instance != nullptr) {
        WebManager::instance->AddInteger("_Stats", "totalPlayTime", Welkap::sessionTime,
                                         Welkap::device);
    }
    quitting::StorePlayTime();
    engine::Engine::Current().activity().Finish();
}

}  // namespace zintra
