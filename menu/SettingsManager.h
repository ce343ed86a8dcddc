#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

// The menu's settings button and its column of settings buttons, each opening
// its own window; the parental lock message in kids mode; the island name in
// view; the first-run layout; and the guarded ways out: cancelling a window
// and quitting. One per menu scene.
class SettingsManager : public engine::Component {
public:
    static inline SettingsManager* instance = nullptr;

    static constexpr int kIslandCount = 10;
    // Height of one island map on the scrolling content.
    static constexpr float kMapHeight = 2336;
    // The kids maps name the islands from the eighth on.
    static constexpr int kKidsIslandOffset = 7;
    static constexpr int kLanguageButton = 2;

    engine::Handle<engine::GameObject> settingsPanel;
    engine::Handle<engine::GameObject> settingsButton;
    engine::Handle<engine::GameObject> flag;
    engine::Handle<engine::GameObject> playerInfoButton;
    engine::Handle<engine::GameObject> islandContent;
    engine::Handle<engine::Text> islandInfo;
    engine::Handle<engine::GameObject> blocker;
    float delay = 0.1F;
    engine::Handle<engine::GameObject> debugButtons;
    engine::Handle<engine::GameObject> kidsLockMessage;
    std::vector<engine::Handle<engine::GameObject>> settingsButtons;
    std::vector<engine::Handle<engine::GameObject>> settingsWindows;
    int islandPointer = 0;
    std::array<std::string, kIslandCount> allIslands{
        "Hare Island",   "Parrot Island",  "Seagull Island", "Bat Island",     "Swimming Horse",
        "Ruthless Jaws", "Holland at Sea", "Whale Island",   "Dolphin Island", "Scallop Island"};

    static void Describe(engine::TypeDescription<SettingsManager>& d) {
        d.Field("settingsPanel", &SettingsManager::settingsPanel)
            .Field("settingsButton", &SettingsManager::settingsButton)
            .Field("flag", &SettingsManager::flag)
            .Field("playerInfoButton", &SettingsManager::playerInfoButton)
            .Field("islandContent", &SettingsManager::islandContent)
            .Field("islandInfo", &SettingsManager::islandInfo)
            .Field("blocker", &SettingsManager::blocker)
            .Field("delay", &SettingsManager::delay)
            .Field("debugButtons", &SettingsManager::debugButtons)
            .Field("kidsLockMessage", &SettingsManager::kidsLockMessage)
            .Field("settingsButtons", &SettingsManager::settingsButtons)
            .Field("settingsWindows", &SettingsManager::settingsWindows)
            .Operation("HandleSettings", &SettingsManager::HandleSettings)
            .Operation("OpenButtons", &SettingsManager::OpenButtons)
            .Operation("CloseButtons", &SettingsManager::CloseButtons)
            .Operation("HandleButtonPressed", &SettingsManager::HandleButtonPressed)
            .Operation("DisableButtons", &SettingsManager::DisableButtons)
            .Operation("OpenSettingsWindow", &SettingsManager::OpenSettingsWindow)
            .Operation("EnableButtons", &SettingsManager::EnableButtons)
            .Operation("MonkeyButton", &SettingsManager::MonkeyButton)
            .Operation("OpenSettingsKidsLock", &SettingsManager::OpenSettingsKidsLock)
            .Operation("CloseWindow", &SettingsManager::CloseWindow)
            .Operation("Cancel", &SettingsManager::Cancel)
            .Operation("Quit", &SettingsManager::Quit)
            .Operation("QuitAndroid", &SettingsManager::QuitAndroid);
    }

    // Bound to the settings button: unfolds the column (adults), folds it
    // (either mode), or shows the parental lock message (kids).
    void HandleSettings();
    void OpenButtons();
    void CloseButtons();
    // Bound to each settings button with its own index.
    void HandleButtonPressed(int window);
    void DisableButtons();
    void OpenSettingsWindow(int window);
    // Bound to every settings window's closing control.
    void EnableButtons();
    // Developer reset: the next start runs the first-run flow and the
    // consent and region checks again.
    void MonkeyButton();
    void HandleFirstTime();
    // Names island `pos` (1 to 10); other indices change nothing.
    void UpdateIslandIfo(int pos);
    // The island index that a vertical content position shows, for a mode
    // whose map stacks `sections` islands with its first one at the bottom;
    // 0 for a position past either end.
    static int IslandInView(float contentY, const std::string& gameMode, int sections);

    // The parental lock's hold: unfolds the column unless it is out already.
    void OpenSettingsKidsLock();
    // Bound to the parental lock message's close control.
    void CloseWindow();
    // Bound to a cancel control three levels below the window it closes.
    void Cancel();
    void CancelQuit(engine::GameObject* window);
    // Bound to the quit control: stops the ads and runs the quit sequence,
    // once per process.
    void Quit();
    void QuitZintra();
    void QuitAndroid();

protected:
    // Creation: registers the single instance (a later one destroys its own
    // object) and applies the first-run layout until "_Tutorial" is "OK".
    void OnCreate() override;
    // Late pass: the island in view is read after the frame's scrolling.
    void OnLatePass() override;
    void OnDestroy() override;

private:
    bool IsDebugPlayer() const;
    engine::GameObject* SettingsEntry(int index) const;
    engine::Sequence Unfolding();
    engine::Sequence Folding();
    engine::Sequence OpeningWindow(int window);
    engine::Sequence ClosingMessage();
    engine::Sequence ClosingWindow(engine::Handle<engine::GameObject> window);
    engine::Sequence Quitting();

    bool columnMoving_ = false;
};

}  // namespace zintra
