/*
 * Runs the settings column, its windows and the quit, mostly as timed sequences: a handler checks
 * the state, then starts a coroutine that plays a clip, waits for its end and shows or hides the
 * object. Folding and unfolding share a moving flag and the panel's own active state, which the
 * handlers read to decide what a press means. Opening a window locks the column until
 * EnableButtons unlocks it. Apart from this, the late pass turns the scroll position into an
 * island name.
 */
#include "menu/SettingsManager.h"

#include <cmath>

#include "ads/AdManager.h"
#include "challenge/HandleMaps.h"
#include "challenge/Tester.h"
#include "core/PanelControl.h"
#include "core/Quitting.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "net/WebManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

constexpr engine::Color32 kUsable{255, 255, 255, 255};
constexpr engine::Color32 kDisabled{64, 64, 64, 255};
constexpr double kWindowCloseDelay = 0.25;
constexpr float kQuitDelay = 0.25F;
// A cancel control sits in Window/Panel/Buttons/Cancel.
constexpr int kCancelDepth = 3;

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

void SetInteractable(const engine::GameObject* object, bool interactable) {
    if (object == nullptr) {
        return;
    }
    if (auto* button = object->GetComponent<engine::Button>()) {
        button->SetInteractable(interactable);
    }
}

void SetInteractable(const engine::Handle<engine::GameObject>& object, bool interactable) {
    SetInteractable(object.Get(), interactable);
}

void Tint(const engine::Handle<engine::GameObject>& object, engine::Color32 colour) {
    if (engine::GameObject* alive = object.Get()) {
        if (auto* image = alive->GetComponent<engine::Image>()) {
            image->color = colour;
        }
    }
}

void SetTextShown(const engine::Handle<engine::Text>& text, bool shown) {
    if (engine::Text* alive = text.Get()) {
        alive->gameObject().SetActive(shown);
    }
}

const std::string& ActiveGameMode() {
    // Static because the function returns a reference: a local string would be gone before the
    // caller read it.
    static const std::string kNone;
    return ZintraInfo::instance != nullptr ? ZintraInfo::instance->gameMode : kNone;
}

// A panel that is not shown (the column folded, when the consent window
// quits) has nothing to close, and its clip would never run to its end.
void PlayCloseIfShown(const engine::Handle<engine::GameObject>& panel) {
    const engine::GameObject* alive = panel.Get();
    if (alive != nullptr && alive->activeInHierarchy()) {
        PlayObjectClip(panel, "ClosePanel");
    }
}

// A clip on an object that is not shown never advances: waiting on it would
// never end.
bool IsPlayingShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* alive = object.Get();
    return alive != nullptr && alive->activeInHierarchy() && IsObjectAnimating(object);
}

// Waits are made outside the sequences: clang-tidy 16 takes a closure's copy
// inside a coroutine for a reference parameter.
engine::WaitWhile WhilePlayingShown(engine::Handle<engine::GameObject> object) {
    // The closure holds its own copy of the handle and resolves it anew at each check, so an
    // object hidden or destroyed meanwhile ends the wait.
    return engine::WaitWhile{[object] { return IsPlayingShown(object); }};
}

// The message's clip may sit on a child of the message.
engine::WaitWhile WhileAnimatingWithin(engine::Handle<engine::GameObject> object) {
    return engine::WaitWhile{[object] {
        const engine::GameObject* alive = object.Get();
        const auto* animation =
            alive != nullptr ? alive->GetComponentInChildren<engine::Animation>() : nullptr;
        return animation != nullptr && animation->IsPlaying();
    }};
}

// Marks a fold or unfold as under way for as long as its sequence lives.
class Moving {
public:
    explicit Moving(bool& flag) : flag_(flag) { flag_ = true; }
    // Runs whenever the sequence's frame is destroyed, finished or not. Copying is ruled out
    // because a copy's end would clear the flag too early.
    ~Moving() { flag_ = false; }
    Moving(const Moving&) = delete;
    Moving& operator=(const Moving&) = delete;

private:
    bool& flag_;
};

// A manager that has gone away counts as having no uploads, which lets the wait in Quitting end.
bool UploadsRunning() {
    return WebManager::instance != nullptr && WebManager::instance->uploadsRunning() > 0;
}

}  // namespace

void SettingsManager::OnCreate() {
    // The first instance stays registered; a later one returns before the first-run step and
    // leaves the layout alone.
    if (instance != nullptr && instance != this) {
        engine::Engine::Current().Destroy(&gameObject());
        engine::Log::Debug("Selfdestruct SettingsManager...");
        return;
    }
    instance = this;
    engine::Log::Debug("SettingsManager Active...");
    if (Settings().GetString("_Tutorial") != "OK") {
        HandleFirstTime();
    }
}

void SettingsManager::OnDestroy() {
    // A duplicate being destroyed comes through here too; without the test it would clear the
    // pointer to the manager still in use.
    if (instance == this) {
        instance = nullptr;
    }
}

// Sets the layout directly, without clips or waits: the column is out, its language window is
// open, and the language button is enabled after the loop that disables all entries. The other
// order would disable it again.
void SettingsManager::HandleFirstTime() {
    SetTextShown(islandInfo, false);
    SetObjectActive(playerInfoButton, false);
    for (const auto& entry : settingsButtons) {
        SetObjectActive(entry, true);
        SetInteractable(entry, false);
    }
    SetObjectActive(blocker, true);
    SetObjectActive(settingsPanel, true);
    SetInteractable(settingsButton, false);
    SetInteractable(SettingsEntry(kLanguageButton), true);
    Tint(flag, kUsable);
    if (kLanguageButton < static_cast<int>(settingsWindows.size())) {
        SetObjectActive(settingsWindows[kLanguageButton], true);
    }
}

// The area behind the column can be tapped while it unfolds: a fold or
// unfold under way is let finish.
void SettingsManager::HandleSettings() {
    if (columnMoving_) {
        return;
    }
    const engine::GameObject* panel = settingsPanel.Get();
    // The panel's own flag tells which way to go. Off in adults mode, the column unfolds; on in
    // either mode, it folds; off in another mode, the lock message appears unless it is already
    // up.
    const bool panelActive = panel != nullptr && panel->activeSelf();
    if (!panelActive && ActiveGameMode() == "adults") {
        OpenButtons();
    } else if (panelActive) {
        CloseButtons();
    } else if (engine::GameObject* message = kidsLockMessage.Get();
               message != nullptr && !message->activeSelf()) {
        message->SetActive(true);
    }
}

void SettingsManager::OpenButtons() {
    StartSequence(Unfolding());
}

void SettingsManager::CloseButtons() {
    StartSequence(Folding());
}

engine::Sequence SettingsManager::Unfolding() {
    const Moving moving(columnMoving_);
    SetTextShown(islandInfo, false);
    SetObjectActive(playerInfoButton, false);
    SetObjectActive(blocker, true);
    // The panel has to be on before the entries' clips start, since clips under a hidden parent do
    // not advance.
    SetObjectActive(settingsPanel, true);
    PlayObjectClip(settingsButton, "ButtonPressed");
    const engine::Handle<engine::GameObject> button = settingsButton;
    co_await WhilePlayingShown(button);
    SetInteractable(settingsButton, false);
    // Waiting inside the loop staggers the entries: at the default delay of 0.1, six of them start
    // about 0.1 to 0.6 seconds after the press clip. The vector must not change size meanwhile, as
    // the loop's iterators live across the waits.
    for (const auto& entry : settingsButtons) {
        co_await engine::WaitSeconds{delay};
        SetObjectActive(entry, true);
        PlayObjectClip(entry, "EnableButton");
    }
    // On an empty list, size() - 1 would wrap to a huge unsigned number and the minimum would pick
    // index 5 of nothing. Four entries give index 3, six give 5, and a longer list still gives 5.
    if (!settingsButtons.empty()) {
        const engine::Handle<engine::GameObject> last =
            settingsButtons[std::min<std::size_t>(5, settingsButtons.size() - 1)];
        co_await WhilePlayingShown(last);
    }
    SetObjectActive(blocker, false);
    SetObjectActive(debugButtons, IsDebugPlayer());
}

engine::Sequence SettingsManager::Folding() {
    const Moving moving(columnMoving_);
    SetObjectActive(blocker, true);
    SetObjectActive(debugButtons, false);
    for (auto entry = settingsButtons.rbegin(); entry != settingsButtons.rend(); ++entry) {
        co_await engine::WaitSeconds{delay};
        PlayObjectClip(*entry, "DisableButton");
    }
    // The loop ran backwards, so the front entry's clip started last and is the one to wait for.
    if (!settingsButtons.empty()) {
        const engine::Handle<engine::GameObject> first = settingsButtons.front();
        co_await WhilePlayingShown(first);
    }
    SetObjectActive(blocker, false);
    SetInteractable(settingsButton, true);
    SetTextShown(islandInfo, true);
    SetObjectActive(playerInfoButton, true);
    // Hidden last: earlier, it would cut off the clips, and OpenSettingsKidsLock, which reads this
    // state, would see a folded column.
    SetObjectActive(settingsPanel, false);
}

// The text "null" names no tester, whatever the permission says.
bool SettingsManager::IsDebugPlayer() const {
    return ZintraInfo::instance != nullptr && Welkap::canCheat &&
           IsTester(ZintraInfo::instance->playerName);
}

engine::GameObject* SettingsManager::SettingsEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(settingsButtons.size())) {
        return nullptr;
    }
    return settingsButtons[static_cast<std::size_t>(index)].Get();
}

void SettingsManager::HandleButtonPressed(int window) {
    // Button and window are both checked before anything is locked. The window's closing control
    // is what calls EnableButtons, so locking without a window would leave the column disabled.
    const bool hasWindow = window >= 0 && window < static_cast<int>(settingsWindows.size()) &&
                           settingsWindows[static_cast<std::size_t>(window)].Get() != nullptr;
    if (SettingsEntry(window) == nullptr || !hasWindow) {
        engine::Log::Error("Settings button " + std::to_string(window) +
                           " has no button or no window in the scene");
        return;
    }
    DisableButtons();
    SetInteractable(SettingsEntry(window), true);
    if (window == kLanguageButton) {
        Tint(flag, kUsable);
    }
    OpenSettingsWindow(window);
}

void SettingsManager::DisableButtons() {
    SetObjectActive(blocker, true);
    SetInteractable(settingsButton, false);
    SetObjectActive(playerInfoButton, false);
    Tint(flag, kDisabled);
    for (const auto& entry : settingsButtons) {
        SetInteractable(entry, false);
    }
}

void SettingsManager::OpenSettingsWindow(int window) {
    StartSequence(OpeningWindow(window));
}

engine::Sequence SettingsManager::OpeningWindow(int window) {
    const engine::Handle<engine::GameObject> entry(SettingsEntry(window));
    PlayObjectClip(entry, "ButtonPressed");
    co_await WhilePlayingShown(entry);
    // Checked again because OpenSettingsWindow is an operation of its own and can be reached
    // without the test in HandleButtonPressed.
    if (window >= 0 && window < static_cast<int>(settingsWindows.size())) {
        SetObjectActive(settingsWindows[static_cast<std::size_t>(window)], true);
    }
}

// Unlocks the column's entries but leaves the settings button and player info button as they are,
// because the column is still out; Folding brings those two back.
void SettingsManager::EnableButtons() {
    SetObjectActive(blocker, false);
    Tint(flag, kUsable);
    for (const auto& entry : settingsButtons) {
        SetInteractable(entry, true);
    }
}

void SettingsManager::MonkeyButton() {
    // Changes stored values, not the screen: the first-run layout appears when a later OnCreate
    // reads "_Tutorial".
    Settings().SetString("_Tutorial", "");
    Settings().SetString("_PrivacyConsent", "false");
    if (Settings().Has("_isEEA")) {
        Settings().Delete("_isEEA");
    }
}

int SettingsManager::IslandInView(float contentY, const std::string& gameMode, int sections) {
    // Counts maps from the top, starting at 1: y 0 gives 1 and y 2336 gives 2. Halfway, y 1168
    // gives 1.5 and rounds to 2, while y 3504 gives 2.5 and rounds to 2 as well.
    const float maps = (contentY + kMapHeight) / kMapHeight;
    // The default rounding takes an exact half to the even neighbour.
    const int fromTop = static_cast<int>(std::nearbyint(maps));
    // Tested before the kids offset is added, so that 0 keeps meaning no island. With zero
    // sections every position ends here.
    if (fromTop < 1 || fromTop > sections) {
        return 0;
    }
    // Position 0 shows the top of the content, where the mode's last island lies.
    int pos = sections + 1 - fromTop;
    if (gameMode == "kids") {
        // With three kids sections, the top gives 3 + 7 = 10 and the bottom, at y 4672, gives 1 +
        // 7 = 8.
        pos += kKidsIslandOffset;
    }
    return pos;
}

void SettingsManager::OnLatePass() {
    const engine::GameObject* content = islandContent.Get();
    // A second manager is on its way out.
    if (instance != this || content == nullptr) {
        return;
    }
    const HandleMaps* maps = HandleMaps::Instance();
    const int sections = maps != nullptr ? maps->activeLevels : 0;
    const int pos = IslandInView(content->rect().position.y, ActiveGameMode(), sections);
    // The label is rewritten when the index changes, not each frame. A 0 differs from a stored
    // island too, but UpdateIslandIfo turns it away, so the last name stays.
    if (pos != islandPointer) {
        UpdateIslandIfo(pos);
    }
}

void SettingsManager::UpdateIslandIfo(int pos) {
    if (pos < 1 || pos > kIslandCount) {
        return;
    }
    islandPointer = pos;
    // Islands count from 1 and the array from 0: pos 8 reads element 7, "Whale Island".
    SetLabelText(islandInfo, allIslands[static_cast<std::size_t>(pos - 1)]);
}

// Unfolds whatever the game mode is, whereas HandleSettings does so for adults.
void SettingsManager::OpenSettingsKidsLock() {
    const engine::GameObject* panel = settingsPanel.Get();
    if (panel != nullptr && !panel->activeSelf()) {
        OpenButtons();
    }
}

void SettingsManager::CloseWindow() {
    const engine::GameObject* message = kidsLockMessage.Get();
    if (message == nullptr) {
        return;
    }
    if (auto* animation = message->GetComponentInChildren<engine::Animation>()) {
        animation->Play("ClosePanel");
    }
    // Hiding the message is left to the sequence, since doing it here would stop the closing clip.
    StartSequence(ClosingMessage());
}

engine::Sequence SettingsManager::ClosingMessage() {
    const engine::Handle<engine::GameObject> message = kidsLockMessage;
    // At least 0.25 seconds pass even when no animation is found; a longer clip is then waited
    // out.
    co_await engine::WaitSeconds{kWindowCloseDelay};
    co_await WhileAnimatingWithin(message);
    SetObjectActive(message, false);
}

// The window is found from the control just pressed; with nothing selected
// there is no window to tell, and none is closed.
void SettingsManager::Cancel() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* window = events != nullptr ? events->selected() : nullptr;
    if (window == nullptr) {
        engine::Log::Error("Cancel: no control is selected, so no window is closed");
        return;
    }
    // Taken before the climb, which overwrites window and may leave it null, as the error text
    // needs the name.
    const std::string control = window->name();
    for (int level = 0; level < kCancelDepth && window != nullptr; ++level) {
        window = window->parent();
    }
    if (window == nullptr) {
        engine::Log::Error("Cancel: the control " + control +
                           " is not three levels below a window");
        return;
    }
    CancelQuit(window);
}

// Wrapped in a handle because the window may be destroyed during the sequence's waits, which a raw
// pointer would not show.
void SettingsManager::CancelQuit(engine::GameObject* window) {
    StartSequence(ClosingWindow(engine::Handle<engine::GameObject>(window)));
}

engine::Sequence SettingsManager::ClosingWindow(engine::Handle<engine::GameObject> window) {
    co_await engine::WaitSeconds{kWindowCloseDelay};
    PlayObjectClip(window, "ClosePanel");
    co_await WhilePlayingShown(window);
    SetObjectActive(window, false);
}

void SettingsManager::Quit() {
    // Begin refuses a second start, so repeated presses do not run two quit sequences side by
    // side.
    if (!quitting::Begin()) {
        engine::Log::Debug("Quit pressed again while quitting: ignored");
        return;
    }
    if (AdManager::instance != nullptr) {
        AdManager::instance->RemoveAds();
    }
    QuitZintra();
}

void SettingsManager::QuitZintra() {
    StartSequence(Quitting());
}

// The order counts: the panels close one after the other, the play time is reported, uploads
// finish, and then the time is stored and the app left. A missing panel or WebManager skips its
// step without stopping the quit.
engine::Sequence SettingsManager::Quitting() {
    co_await engine::WaitSeconds{kWindowCloseDelay};
    PlayCloseIfShown(settingsPanel);
    const engine::Handle<engine::GameObject> panel = settingsPanel;
    co_await WhilePlayingShown(panel);
    const engine::Handle<engine::GameObject> mainPanel(
        engine::Engine::Current().Find("Canvas/Panel Main"));
    if (!mainPanel) {
        engine::Log::Error("Quit: no main panel at Canvas/Panel Main");
    }
    PlayCloseIfShown(mainPanel);
    co_await WhilePlayingShown(mainPanel);
    if (WebManager::instance != nullptr) {
        // Comes before the wait, so that an upload it starts is waited for too.
        WebManager::instance->AddInteger("_Stats", "totalPlayTime", Welkap::sessionTime,
                                         Welkap::device);
        co_await engine::WaitWhile{[] { return UploadsRunning(); }};
    }
    quitting::StorePlayTime();
    engine::Log::Debug("Application.Quit");
    // Called by name, so renaming QuitAndroid means changing this string as well.
    Invoke("QuitAndroid", kQuitDelay);
}

void SettingsManager::QuitAndroid() {
    quitting::LeaveApp();
}

}  // namespace zintra
