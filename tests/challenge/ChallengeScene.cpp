/*
 * Sets up an engine with the registered components, in-memory settings and a silent audio device,
 * then drives the challenge scene as a player would. The usual path is StartPlayer, loading the
 * scene, PressStart, FinishLevel and PressNext, with simulated time let pass in between. Controls
 * and labels are reached by their path under the scene root. The game's global state is shared by
 * the tests of a process, so it is reset both before and after each one.
 */
#include "challenge/ChallengeScene.h"

#include <filesystem>
#include <iterator>
#include <map>

#include "challenge/ChallengeComponents.h"
#include "core/CoreComponents.h"
#include "core/Welkap.h"
#include "level/CardController.h"
#include "level/LevelComponents.h"
#include "platform/EngineComponents.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace challengetest {
namespace {

using zintra::Welkap;

void RegisterComponents() {
    engine::RegisterEngineComponents();
    zintra::RegisterCoreComponents();
    zintra::RegisterLevelComponents();
    zintra::RegisterChallengeComponents();
}

// The global state outlives every test: each one starts from the values a
// process starts with.
void ResetGlobalState() {
    Welkap::activeChallenge.clear();
    Welkap::currentChallengeScore = 0;
    Welkap::currentChallengeStars = 0;
    Welkap::currentChallengeSuccess = 0;
    Welkap::secondStarScore = 0;
    Welkap::cardType.clear();
    Welkap::challengeBackground = {255, 33, 0, 255};
    Welkap::cheater.clear();
    Welkap::lastChallenge = false;
}

}  // namespace

// The engine receives plain addresses of settings and audio. They live in Services, the first base
// class, so they are constructed before the engine fixture and destroyed after it.
ChallengeScene::ChallengeScene()
    : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "challenge"}) {
    RegisterComponents();
    ResetGlobalState();
    Engine().SetSettings(&settings);
    Engine().SetAudio(&audio);
}

ChallengeScene::~ChallengeScene() {
    // The engine goes first, while this object's members are intact. Resetting the globals
    // afterwards also wipes whatever the dying objects wrote to them.
    engine_.reset();
    ResetGlobalState();
}

zintra::ZintraInfo& ChallengeScene::StartPlayer(const std::string& realChallenge,
                                                const std::string& gameMode,
                                                const std::string& activeChallenge) {
    // The engine owns the object; the returned reference is good until a test destroys it.
    engine::GameObject* store = Engine().CreateObject("ZintraInfo");
    auto* info = store->AddComponent<zintra::ZintraInfo>();
    info->gameMode = gameMode;
    info->realChallenge = realChallenge;
    info->activeChallenge = activeChallenge;
    // The order matters: saving before AddChallengeData keeps the visit out of the settings, so a
    // later save can be told from this one.
    info->SavePlayerData();
    info->AddChallengeData();
    Welkap::activeChallenge = activeChallenge;
    return *info;
}

// Returns void because ASSERT_TRUE needs it. A failed load ends only this function; the calling
// test goes on.
void ChallengeScene::LoadChallenge(const std::string& realChallenge, const std::string& gameMode) {
    StartPlayer(realChallenge, gameMode);
    ASSERT_TRUE(Engine().LoadSceneNow("Challenge"));
    Frames(1);
}

zintra::ChallengeManager& ChallengeScene::Challenge() {
    zintra::ChallengeManager* challenge = zintra::ChallengeManager::Instance();
    EXPECT_NE(challenge, nullptr);
    return *challenge;
}

zintra::TimeManager& ChallengeScene::Clock() {
    return *Object("Canvas/Clock").GetComponent<zintra::TimeManager>();
}

zintra::LevelManager& ChallengeScene::Level() {
    zintra::LevelManager* level = zintra::LevelManager::Instance();
    EXPECT_NE(level, nullptr);
    return *level;
}

// Inactive objects are found too, which IsActive depends on when it asks about a hidden panel.
engine::GameObject& ChallengeScene::Object(const std::string& path) {
    engine::GameObject* found = Engine().SceneRoot().FindDescendant(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

const std::string& ChallengeScene::Label(const std::string& path) {
    return Object(path).GetComponent<engine::Text>()->text;
}

// An object under a hidden parent counts as inactive, even if its own switch is on.
bool ChallengeScene::IsActive(const std::string& path) {
    return Object(path).activeInHierarchy();
}

void ChallengeScene::Click(const std::string& path) {
    engine::GameObject& control = Object(path);
    // Selecting first lets a click handler that asks for the current selection find this control.
    engine::EventSystem::Current()->SetSelected(&control);
    control.GetComponent<engine::Button>()->OnClick();
}

void ChallengeScene::PressStart() {
    Click("Canvas/Panel Start/Start");
}

void ChallengeScene::PressNext() {
    Click("Canvas/Panel Level Completed/Next");
}

void ChallengeScene::TurnCard(engine::GameObject& card) {
    // Off the canvas, so that no control takes the finger.
    constexpr engine::Vec2 kOffCanvas{-100, -100};
    // The finger is down for a frame before the flip and up for a frame after it, so each state is
    // seen by a frame of its own.
    engine::Input::PointerDown(1, kOffCanvas);
    Frames(1);
    card.GetComponent<zintra::CardController>()->FlipCard();
    engine::Input::PointerUp(1, kOffCanvas);
    Frames(1);
}

void ChallengeScene::FinishLevel(int misses) {
    constexpr double kAttemptCloses = 0.55;
    std::map<std::string, std::vector<engine::GameObject*>> pairs;
    const engine::GameObject& layout = *Level().gameObject().GetChild(0);
    // The cards are the children of the level's first child. Two cards of the same name form a
    // pair, so grouping by name tells which belong together.
    for (int i = 0; i < layout.ChildCount(); ++i) {
        pairs[layout.GetChild(i)->name()].push_back(layout.GetChild(i));
    }
    ASSERT_EQ(pairs.size(), 2u) << "two pictures on the table";
    // One card of each picture makes a wrong pair. The same two are turned for every miss, so 3
    // misses and the 2 real pairs make 5 attempts.
    engine::GameObject* one = pairs.begin()->second.front();
    engine::GameObject* other = std::next(pairs.begin())->second.front();
    for (int i = 0; i < misses; ++i) {
        TurnCard(*one);
        TurnCard(*other);
        Seconds(kAttemptCloses);
    }
    for (const auto& [picture, cards] : pairs) {
        TurnCard(*cards[0]);
        TurnCard(*cards[1]);
        Seconds(kAttemptCloses);
    }
}

// The pauses let the scene catch up: after the start before a card is turned, after the last pair
// before the continue button is pressed, and after that before the result is read.
void ChallengeScene::PlayLevel(int misses) {
    PressStart();
    Seconds(3);
    FinishLevel(misses);
    Seconds(2);
    PressNext();
    Seconds(2);
}

engine::Json ChallengeScene::StoredChallengeRecord(const std::string& alias) {
    // The lookup takes two steps: "_ActivePlayer" holds the key under which the player's record is
    // stored. Parsing runs without exceptions, so empty or malformed text comes back as discarded
    // and the result is null.
    const engine::Json record = engine::Json::parse(
        settings.GetString(settings.GetString("_ActivePlayer")), nullptr, false);
    if (record.is_discarded() || !record.contains("challenges")) {
        return nullptr;
    }
    for (const auto& challenge : record["challenges"]) {
        if (challenge.value("alias", "") == alias) {
            return challenge;
        }
    }
    return nullptr;
}

}  // namespace challengetest
