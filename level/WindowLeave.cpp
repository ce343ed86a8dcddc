/*
 * Closes the leave window with its animation, or leaves for the menu after a short delay. Leaving
 * first clears the last-challenge mark in memory and in the settings and has ZintraInfo remove the
 * challenge's data, then loads the scene.
 */
#include "level/WindowLeave.h"

#include "core/PanelControl.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {

void WindowLeave::Cancel() {
    StartSequence(CancelLeave());
}

engine::Sequence WindowLeave::CancelLeave() {
    const engine::Handle<engine::GameObject> panel(gameObject().GetChild(0));
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(panel, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    // This comes last because deactivating the window earlier would hide the panel before its
    // closing clip had finished.
    gameObject().SetActive(false);
}

void WindowLeave::LoadMenu() {
    Invoke("LoadMenuDelayed", 0.25f);
}

void WindowLeave::LoadMenuDelayed() {
    Welkap::lastChallenge = false;
    engine::Engine& engine = engine::Engine::Current();
    engine.settings().SetString("_lastChallenge", "false");
    if (ZintraInfo* info = ZintraInfo::instance) {
        info->RemoveChallengeData();
    }
    engine.LoadScene("Menu");
}

}  // namespace zintra
