/*
 * Runs the map's challenge pop-up from the press on a node to the start of its challenge or the
 * closing of the window. LoadChallenge remembers the selected node in clickedChallenge, and the
 * later steps find their data through that handle. An unlocked node's values go into Welkap at
 * opening; the player record is written only when play is pressed. Two flags hold off repeated
 * presses, and AcceptPresses clears them together when a start fails, a video takes over or the
 * object is disabled.
 */
#include "challenge/ChallengeLoader.h"

#include "ads/AdManager.h"
#include "challenge/ChallengeEntry.h"
#include "challenge/Challenger.h"
#include "challenge/MapControls.h"
#include "core/OwedChallengeRecord.h"
#include "core/PanelControl.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "level/LevelLoader.h"
#include "net/WebManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/reflection/Json.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/EventSystem.h"

namespace zintra {
namespace {

constexpr float kPressDelay = 0.25F;
engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

void TintImage(const engine::Handle<engine::GameObject>& object, engine::Color32 colour) {
    if (engine::GameObject* alive = object.Get()) {
        if (auto* image = alive->GetComponent<engine::Image>()) {
            image->color = colour;
        }
    }
}

void ShowPicture(const engine::Handle<engine::Image>& image, const engine::Picture& picture) {
    if (engine::Image* alive = image.Get()) {
        alive->picture = picture;
    }
}

engine::GameObject* SelectedObject() {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events == nullptr ? nullptr : events->selected();
}

// Reads the value a fresh LevelLoader starts with, so the default is kept in one place.
int DefaultSecondStarScore() {
    return LevelLoader{}.secondStarScore;
}

}  // namespace

int SecondStarScoreOf(const std::string& challengeTemplate) {
    const engine::Json* data =
        engine::Engine::Current().resources().TemplateData(challengeTemplate);
    // Each check of the data's shape comes before the access that relies on it, so a template with
    // another layout falls through to the default.
    if (data != nullptr && data->is_object() && data->contains("components") &&
        (*data)["components"].is_array()) {
        for (const engine::Json& component : (*data)["components"]) {
            if (component.is_object() && component.value("type", "") == "LevelLoader") {
                const auto found = component.find("secondStarScore");
                // A threshold that is missing or no whole number does not end the search: a later
                // LevelLoader entry may still supply one.
                if (found != component.end() && found->is_number_integer()) {
                    return found->get<int>();
                }
            }
        }
    }
    engine::Log::Error("No second-star score in the challenge template '" + challengeTemplate +
                       "': the default applies");
    return DefaultSecondStarScore();
}

ChallengeLoader::ChallengeLoader()
    : colors{"202020", "BC157E", "379A27", "27469A", "F14E00", "6C279A", "005800",
             "9A2794", "245DA6", "148014", "3D3DC6", "402080", "A61119", "A6114E",
             "FF2100", "4020FF", "2060FF", "8020FF", "2020FF", "802080"} {}

void ChallengeLoader::OnEnable() {
    SetMapControlsUsable(buttonSettings, buttonPlayerInfo, islandInfo, false);
}

// However the pop-up is switched off, both flags are cleared, so its next opening can start and
// count again.
void ChallengeLoader::OnDisable() {
    AcceptPresses();
}

// The handle is resolved anew on each call, because the node can vanish while a delay runs;
// callers must handle null.
Challenger* ChallengeLoader::Node() const {
    const engine::GameObject* node = clickedChallenge.Get();
    return node == nullptr ? nullptr : node->GetComponent<Challenger>();
}

void ChallengeLoader::LoadChallenge() {
    // Goes on with exactly one touch: a second finger on the map, as in a pinch, opens nothing.
    if (engine::Input::TouchCount() != 1) {
        return;
    }
    engine::GameObject& root = engine::Engine::Current().SceneRoot();
    if (root.FindDescendant("Canvas/Panel Main") == nullptr) {
        engine::Log::Error("Panel Main not found in Hierarchy...");
    }
    content = engine::Handle<engine::GameObject>(
        root.FindDescendant("Canvas/Panel Main/Scroll View/Viewport/Content"));
    if (!content) {
        engine::Log::Error("Content not found in Hierarchy...");
    }
    // Nothing selected, or a selected object that is no node, opens nothing.
    engine::GameObject* selected = SelectedObject();
    Challenger* node = selected == nullptr ? nullptr : selected->GetComponent<Challenger>();
    if (node == nullptr) {
        engine::Log::Error("No challenge node selected: the pop-up stays closed");
        return;
    }
    // Must be set before ShowPanel, since SaveWelkap finds the node through this handle.
    clickedChallenge = engine::Handle<engine::GameObject>(selected);

    // The colour is drawn at each opening and written to the node itself, from where SaveWelkap
    // copies it. Nodes with a colour of their own keep it.
    if (!node->useCustomColor && !colors.empty()) {
        const int drawn = engine::Random::Range(0, static_cast<int>(colors.size()));
        node->challengeBackground = Welkap::HexToColor32(colors[static_cast<std::size_t>(drawn)]);
    }
    SetLabelText(challengeName, selected->name());
    ShowPicture(previewUnlocked, node->previewChallenge);
    ShowPicture(previewLocked, node->previewChallenge);
    const ZintraInfo* player = ZintraInfo::instance;
    ShowStars(player == nullptr ? 0 : player->GetChallengeStars(selected->name()));

    gameObject().SetActive(true);
    if (gameObject().ChildCount() > 0) {
        gameObject().GetChild(0)->SetActive(true);
    }
    ShowPanel(*node);
}

// With 2 stars the first two are tinted on and the third off; the third needs exactly 3. Each star
// is set either way, because the window still carries the tints of the node shown before.
void ChallengeLoader::ShowStars(int stars) {
    TintImage(star1, stars >= 1 ? starOn : starOff);
    TintImage(star2, stars >= 2 ? starOn : starOff);
    TintImage(star3, stars == 3 ? starOn : starOff);
}

// The window is shared by all nodes, so the panels are cleared first and one state is then chosen.
// A node marked as available soon shows that panel even if it is also unlocked.
void ChallengeLoader::ShowPanel(const Challenger& node) {
    SetObjectActive(panelStars, false);
    SetObjectActive(panelLocked, false);
    SetObjectActive(panelSoon, false);
    SetObjectActive(panelUnlocked, false);
    if (node.availableSoon) {
        SetObjectActive(panelSoon, true);
        return;
    }
    if (!node.unlocked) {
        SetObjectActive(panelLocked, true);
        return;
    }
    SetObjectActive(panelUnlocked, true);
    SetObjectActive(panelStars, true);
    // Reached for unlocked nodes only: looking at a locked or coming one leaves the global state
    // of the earlier challenge as it was.
    SaveWelkap();
}

void ChallengeLoader::SaveWelkap() {
    const Challenger* node = Node();
    if (node == nullptr) {
        return;
    }
    const std::string& name = clickedChallenge->name();
    // Results are kept under the node's object name, while the star threshold comes from the
    // template the node loads; the two names may differ.
    Welkap::activeChallenge = name;
    Welkap::challengeBackground = node->challengeBackground;
    Welkap::secondStarScore = SecondStarScoreOf(node->loadChallenge);
    LoadStoredResults(name);
}

void ChallengeLoader::StartChallengeFromButton() {
    if (startPressed_) {
        return;
    }
    startPressed_ = true;
    Invoke("StartChallengeDelayed", kPressDelay);
}

// Node and player record are looked up again here, as either may have gone during the delay. Each
// early return clears the flags, or the play button would stay dead while the pop-up is open.
void ChallengeLoader::StartChallengeDelayed() {
    const Challenger* node = Node();
    if (node == nullptr || ZintraInfo::instance == nullptr) {
        engine::Log::Error("No challenge node or player record: the challenge cannot start");
        AcceptPresses();
        return;
    }
    // A node whose challenge does not exist starts nothing: the map stays usable.
    if (!engine::Engine::Current().resources().HasTemplate(node->loadChallenge)) {
        engine::Log::Error("Node " + clickedChallenge->name() + ": its challenge template '" +
                           node->loadChallenge + "' does not exist; it cannot start");
        AcceptPresses();
        return;
    }
    if (AdManager::instance != nullptr) {
        AdManager::instance->LogAdSettings();
    }
    // The record must name this challenge before StartsThroughAd runs, because a video's
    // completion enters the active challenge without coming back here.
    SaveZintraInfo();
    MarkLastChallenge(*node);
    if (StartsThroughAd()) {
        AcceptPresses();
        return;
    }
    // The flags stay set on this path, so further presses are ignored until the scene change takes
    // the pop-up away.
    EnterChallenge();
}

// Kept twice: in the global state for the running game and as text in the settings store.
void ChallengeLoader::MarkLastChallenge(const Challenger& node) {
    Welkap::lastChallenge = node.lastChallenge;
    Settings().SetString("_lastChallenge", node.lastChallenge ? "true" : "false");
}

void ChallengeLoader::SaveZintraInfo() {
    const Challenger* node = Node();
    ZintraInfo* player = ZintraInfo::instance;
    if (node == nullptr || player == nullptr) {
        return;
    }
    player->activeChallenge = clickedChallenge->name();
    // Without the map content the position to come back to stays as it was.
    if (const engine::GameObject* map = content.Get()) {
        player->scrollPosition = map->rect().position.y;
    }
    player->realChallenge = node->loadChallenge;
    player->SavePlayerData();
}

void ChallengeLoader::IncreaseChapter() {
    if (chapterCounted_ || !clickedChallenge) {
        return;
    }
    // The flag is set even without a statistics client, so one start makes one attempt at
    // counting.
    chapterCounted_ = true;
    if (WebManager::instance != nullptr) {
        WebManager::instance->IncreaseCounters(clickedChallenge->name());
    }
}

void ChallengeLoader::AcceptPresses() {
    startPressed_ = false;
    chapterCounted_ = false;
}

// The owed record is dropped at once, before the closing animation, so it does not outlive the
// player's decision to leave.
void ChallengeLoader::Close() {
    ForgetOwedChallengeRecord();
    StartSequence(Closing());
}

engine::Sequence ChallengeLoader::Closing() {
    // The window is held by handle, as it may be destroyed during the waits below.
    const engine::Handle<engine::GameObject> window(
        gameObject().ChildCount() > 0 ? gameObject().GetChild(0) : nullptr);
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    SetObjectActive(window, false);
    // The map's controls come back only after the animation has ended and the window is hidden, so
    // no other node can be opened through a closing pop-up.
    SetMapControlsUsable(buttonSettings, buttonPlayerInfo, islandInfo, true);
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
