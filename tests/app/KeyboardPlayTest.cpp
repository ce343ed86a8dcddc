/*
 * Plays a small challenge through its real scene with scripted key presses and checks starting,
 * pausing, timing out and finishing. Each test writes its level and opens the start panel, then
 * moves the focus to a control with Right and presses it. Focus is read back from the event system
 * after each step, so a control that keys cannot reach fails the test. PlayToResult repeats this
 * for pairs of cards and the level's panel until the challenge ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/RecordingAds.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/ShippedChallenge.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace {

using engine::GameObject;

constexpr const char* kChallenge = "KEYS_01";
constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";
constexpr const char* kContinue = "Canvas/Panel Level Completed/Continue";
constexpr const char* kCompleted = "Canvas/Panel Challenge Completed";
constexpr const char* kTimesUp = "Canvas/Times Up";
constexpr const char* kTimesUpTryAgain = "Canvas/Times Up/Panel/Try Again";
constexpr const char* kPauseWindow = "Canvas/Pause Window";
// More steps than any screen of the level scene has controls.
constexpr int kMostSteps = 30;

// Outlives the engine, whose ad scheduler listens to it.
struct RecordedAds {
    // Held in a base class listed before ShippedChallenge, because bases are built in order and
    // destroyed in reverse; a plain member of the test class would be gone before the engine.
    adstest::RecordingAds ads;
};

// The shipped challenge scene over a challenge of one 2 × 2 level, played
// with keys only: every input goes through scripted `key` lines.
class KeyboardPlayTest : protected RecordedAds, public apptest::ShippedChallenge {
protected:
    KeyboardPlayTest() : ShippedChallenge(&ads) {}

    void WriteLevel(float seconds) {
        WriteChallenge(kChallenge, "DEMO_01 Level 1",
                       {{"levelTime", {seconds}}, {"previewTime", {0}}, {"secondStarScore", 10}});
    }

    void Key(const std::string& name) {
        // Each press is parsed as a one-line script of its own. A parse failure ends only this
        // function, so the calling test runs on with the failure recorded.
        const zintra::ParsedScript script = zintra::ParseScript("key " + name + "\n");
        ASSERT_TRUE(script.ok()) << script.error;
        zintra::RunScript(Engine(), script);
    }

    static GameObject* Focused() { return engine::EventSystem::Current()->focused(); }

    // Steps right until the object has the focus; false when it never comes.
    bool FocusOn(const GameObject* target) {
        // The focus is checked before a key is sent, so a target that already has it costs no
        // step, and one three controls to the right is found after three presses. A null target
        // fails at once.
        for (int step = 0; step < kMostSteps && target != nullptr; ++step) {
            if (Focused() == target) {
                return true;
            }
            Key("Right");
        }
        return false;
    }

    bool PressByKeys(const std::string& path) {
        if (!FocusOn(Engine().Find(path))) {
            return false;
        }
        Key("Space");
        return true;
    }

    // Two face-down cards of one name still in play, when the table holds them.
    static std::vector<GameObject*> FaceDownPair() {
        const zintra::LevelManager* level = zintra::LevelManager::Instance();
        // Before the level has started there is no pair to offer, which lets the tests poll this
        // function to learn when play begins.
        if (level == nullptr || !level->levelStarted) {
            return {};
        }
        std::map<std::string, std::vector<GameObject*>> byName;
        for (auto* card : level->gameObject().GetComponentsInChildren<zintra::CardController>()) {
            const engine::Selectable* control = engine::SelectableOn(card->gameObject());
            // Being face-down is not enough: a card whose control refuses input could not be
            // turned by a key.
            if (card->isClosed && control != nullptr && control->IsInteractable()) {
                byName[card->gameObject().name()].push_back(&card->gameObject());
            }
        }
        // Names come in sorted order, so the same table gives the same pair each time.
        for (auto& [name, cards] : byName) {
            if (cards.size() >= 2) {
                return {cards[0], cards[1]};
            }
        }
        return {};
    }

    // Turns pairs and moves on from the level's panel until the challenge's
    // result shows.
    bool PlayToResult() {
        // One pass handles either the level's panel or one pair. A pass that finds neither still
        // waits its second, so passes are also spent on previews and animations.
        for (int step = 0; step < kMostSteps; ++step) {
            if (IsShown(kCompleted)) {
                return true;
            }
            if (IsShown(kContinue) && PressByKeys(kContinue)) {
                Seconds(0.5);
                continue;
            }
            const std::vector<GameObject*> cards = FaceDownPair();
            // Handles, not raw pointers: the second card is looked up only after the first was
            // turned, and if it is gone by then FocusOn gets null and the key is skipped.
            const std::vector<engine::Handle<GameObject>> pair(cards.begin(), cards.end());
            for (const auto& card : pair) {
                if (FocusOn(card.Get())) {
                    Key("Enter");
                }
            }
            Seconds(1);
        }
        // The last pass may have brought the result up after its own check.
        return IsShown(kCompleted);
    }
};

TEST_F(KeyboardPlayTest, KeysAlonePlayAChallengeFromItsStartPanelToItsResult) {
    WriteLevel(60);
    ASSERT_TRUE(OpenStartPanel(kChallenge));
    ASSERT_TRUE(PressByKeys(kStartButton));
    EXPECT_TRUE(PlayToResult());
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(KeyboardPlayTest, EscapePausesInPlayAndTheNextEscapeResumes) {
    WriteLevel(60);
    ASSERT_TRUE(OpenStartPanel(kChallenge));
    ASSERT_TRUE(PressByKeys(kStartButton));
    ASSERT_TRUE(RunUntil([] { return !FaceDownPair().empty(); }, 3));
    Seconds(1);
    Key("Escape");
    ASSERT_TRUE(RunUntil([this] { return IsShown(kPauseWindow); }, 2));
    // The window counts as shown while it is still opening, so it gets time to finish before the
    // next key.
    Seconds(0.5);
    Key("Escape");
    EXPECT_TRUE(RunUntil([this] { return !IsShown(kPauseWindow); }, 2));
    EXPECT_TRUE(PlayToResult()) << "play goes on after the pause";
}

TEST_F(KeyboardPlayTest, AfterATimeOutKeysTryAgainAndStartTheNewVisit) {
    // Two seconds run out without a card being turned, well within the wait of eight below.
    WriteLevel(2);
    ASSERT_TRUE(OpenStartPanel(kChallenge));
    ASSERT_TRUE(PressByKeys(kStartButton));
    ASSERT_TRUE(RunUntil([this] { return IsShown(kTimesUp); }, 8));
    Seconds(0.5);
    const engine::Handle<GameObject> window(Engine().Find(kTimesUp));
    ASSERT_TRUE(PressByKeys(kTimesUpTryAgain));
    // The old window must be gone as well, so that the start button found belongs to the new visit
    // and not to the one that timed out.
    ASSERT_TRUE(RunUntil([&] { return !window && IsShown(kStartButton); }, 3));
    Seconds(0.5);
    ASSERT_TRUE(PressByKeys(kStartButton));
    EXPECT_TRUE(RunUntil([] { return !FaceDownPair().empty(); }, 3)) << "the new visit plays";
}

TEST_F(KeyboardPlayTest, EscapeOnTheTimesUpWindowGoesBackToTheMap) {
    WriteLevel(2);
    ASSERT_TRUE(OpenStartPanel(kChallenge));
    ASSERT_TRUE(PressByKeys(kStartButton));
    ASSERT_TRUE(RunUntil([this] { return IsShown(kTimesUp); }, 8));
    Seconds(0.5);
    Key("Escape");
    EXPECT_TRUE(RunUntil([this] { return Engine().LoadedSceneName() == "Menu"; }, 3));
}

}  // namespace
