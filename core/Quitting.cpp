/*
 * Begin latches a process-wide flag, so only its first caller gets true; the other steps do not
 * check it themselves.
 */
#include "core/Quitting.h"

#include "core/Welkap.h"
#include "platform/Engine.h"
#include "platform/services/Activity.h"
#include "platform/settings/SettingsStore.h"

namespace zintra::quitting {

bool Begin() {
    if (Welkap::quitting) {
        return false;
    }
    Welkap::quitting = true;
    return true;
}

void StorePlayTime() {
    auto& settings = engine::Engine::Current().settings();
    settings.SetInt("_sessionTime", Welkap::sessionTime);
    // Adds the whole run on each call: with 100 stored and 30 played, one call gives 130, a second
    // 160.
    settings.SetInt("_PlayTimeTotal", settings.GetInt("_PlayTimeTotal") + Welkap::sessionTime);
}

void LeaveApp() {
    auto& activity = engine::Engine::Current().activity();
    activity.MoveTaskToBack(true);
    activity.Finish();
}

}  // namespace zintra::quitting
