/*
 * Gives the menu tests a running menu and short ways to act on it and look at it. OpenMenu fills
 * the store and loads the scene, and the helpers after it need that scene. Taps go through a
 * driver that advances the engine by frames, while the queries read the scene as it stands.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Welkap.h"
#include "menu/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace menutest {

constexpr const char* kPanel = "Canvas/Settings Panel";
constexpr const char* kBlocker = "Canvas/Settings Blocker";
constexpr const char* kSettingsButton = "Canvas/Button Settings";
constexpr const char* kFoldArea = "Canvas/Settings Panel/Fold Area";
constexpr const char* kFlag = "Canvas/Settings Panel/Language/Flag";
constexpr const char* kIslandLabel = "Canvas/Island Info/Label";
// The order is the button index that HandleButtonPressed takes: 2 is the language button and 5 the
// quit button. Entry does no range check, so pass 0 to 5.
inline const char* const kColumn[] = {
    "Canvas/Settings Panel/Players",  "Canvas/Settings Panel/Reset",
    "Canvas/Settings Panel/Language", "Canvas/Settings Panel/Help",
    "Canvas/Settings Panel/About",    "Canvas/Settings Panel/Quit"};

inline std::string Entry(int index) {
    return kColumn[index];
}

// The shipped menu scene over the built assets and a memory store, with the
// active player of the given mode and name; past the first run unless a test
// is about it.
class MenuShell : public testsupport::EngineFixture {
protected:
    MenuShell() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
    }
    ~MenuShell() override {
        // Released while store_ still exists, as the engine points to it. The static values below
        // outlive a test and would otherwise leak into the next one.
        engine_.reset();
        zintra::Welkap::quitting = false;
        zintra::Welkap::cheater.clear();
        zintra::Welkap::canCheat = false;
    }

    void OpenMenu(const std::string& gameMode = "adults", const std::string& name = "Ann",
                  bool firstRun = false) {
        if (!firstRun) {
            store_.SetString("_Tutorial", "OK");
        }
        // The texts are pasted into the JSON as they are, so neither may contain a quote or a
        // backslash. All keys are written before the scene loads.
        store_.SetString("_Player1",
                         R"({"playerName": ")" + name + R"(", "gameMode": ")" + gameMode + R"("})");
        store_.SetString("_ActivePlayer", "_Player1");
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        Seconds(2);
    }
    void Unfold() {
        ASSERT_TRUE(Driver().Tap(kSettingsButton));
        Seconds(2);
    }

    engine::UiDriver Driver() {
        return engine::UiDriver(Engine(), [this] { Frames(1); });
    }
    zintra::SettingsManager& Settings() { return *zintra::SettingsManager::instance; }
    // Finding by path sees active objects only.
    bool Shown(const std::string& path) { return Engine().Find(path) != nullptr; }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* found = Engine().SceneRoot().FindDescendant(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Reads the button's own flag; a button under the blocker can still report true.
    bool Interactable(const std::string& path) {
        return Object(path).GetComponent<engine::Button>()->interactable;
    }
    engine::Color32 FlagTint() { return Object(kFlag).GetComponent<engine::Image>()->color; }
    std::string IslandName() { return Object(kIslandLabel).GetComponent<engine::Text>()->text; }

    engine::MemorySettingsStore store_;
};

}  // namespace menutest
