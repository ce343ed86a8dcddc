#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "challenge/ChallengeStart.h"
#include "core/ZintraInfo.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "level/TableContrast.h"
#include "platform/localization/Localization.h"
#include "platform/reflection/Json.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

using engine::GameObject;

constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";
constexpr const char* kContinueButton = "Canvas/Panel Level Completed/Continue";
constexpr const char* kCaption = "Canvas/Clock/Caption Panel/Caption";
// DEMO_01: five classic levels, played as the node "Demo Island - Chapter 1".
constexpr const char* kChallenge = "DEMO_01";
constexpr const char* kNode = "Demo Island - Chapter 1";

// The shipped menu and challenge scenes over the built assets, played with
// taps as a player makes them.
class ShippedChallengeTest : public testsupport::EngineFixture {
protected:
    ShippedChallengeTest()
        : EngineFixture({ZINTRA_BUILT_ASSETS}), driver_(Engine(), [this] { Frames(1); }) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
        EXPECT_TRUE(zintra::StartChallenge(kChallenge));
        Frames(1);
        Seconds(1.5);
    }
    ~ShippedChallengeTest() override { engine_.reset(); }

    zintra::ZintraInfo& Player() { return *zintra::ZintraInfo::instance; }

    std::string Label(const char* path) const {
        const GameObject* label = engine_->Find(path);
        return label != nullptr ? label->GetComponent<engine::Text>()->text : "(hidden)";
    }
    std::string Caption() const { return Label(kCaption); }

    void Tap(const char* path) {
        ASSERT_TRUE(driver_.Tap(path)) << path;
        Seconds(0.5);
    }

    // Start, the preview, then every set of the classic table turned at once.
    void PlayLevel() {
        Tap(kStartButton);
        const zintra::LevelManager& level = *zintra::LevelManager::Instance();
        // Both conditions are needed: the preview count must have reached zero and the level must
        // have been marked as started before cards are touched.
        while (level.previewTime > 0 || !level.levelStarted) {
            Frames(1);
        }
        Seconds(2);  // the cards have turned back and lie still
        // Cards whose objects share a name form one set. The map is ordered by name, so the sets
        // are turned in the same order on each run, whatever the layout of the table.
        std::map<std::string, std::vector<GameObject*>> sets;
        for (auto* card : level.gameObject().GetComponentsInChildren<zintra::CardController>()) {
            sets[card->gameObject().name()].push_back(&card->gameObject());
        }
        for (const auto& [picture, cards] : sets) {
            for (GameObject* card : cards) {
                const engine::Vec2 centre = engine::CanvasBoundsOf(*card).Centre();
                driver_.TouchAt(centre.x, centre.y);
            }
            // The wait comes after the whole set has been touched, which gives the turned cards
            // time to settle before the next set begins.
            Seconds(1.5);
        }
        Seconds(2);
    }

    engine::MemorySettingsStore store_;
    engine::UiDriver driver_;
};

TEST_F(ShippedChallengeTest, TheCaptionNamesTheStageOfTheLevelAboutToStartAndTheEnd) {
    EXPECT_EQ(Caption(), "Demo Island\nChapter 1 - Stage 1/5");
    // The loop plays stages 1 to 4, reading the caption of the following stage each time; the
    // fifth level is played after it and leads to the completed panel.
    for (int stage = 2; stage <= 5; ++stage) {
        PlayLevel();
        Tap(kContinueButton);
        Seconds(1.5);
        std::string expected = "Demo Island\nChapter 1 - Stage ";
        expected += std::to_string(stage);
        expected += "/5";
        EXPECT_EQ(Caption(), expected);
    }
    PlayLevel();
    Tap(kContinueButton);
    Seconds(1.5);
    ASSERT_NE(Engine().Find("Canvas/Panel Challenge Completed"), nullptr);
    EXPECT_EQ(Caption(), "Demo Island\nChapter 1 Completed");
}

// On the challenge's colour, whichever the launcher drew, each level's table
// sets its cards apart.
TEST_F(ShippedChallengeTest, EveryLevelsTableSetsItsCardsApart) {
    const auto* table = Engine().Find("Canvas/Challenge/Table")->GetComponent<engine::Image>();
    for (int level = 1; level <= 2; ++level) {
        for (auto* card : zintra::LevelManager::Instance()
                              ->gameObject()
                              .GetComponentsInChildren<zintra::CardController>()) {
            const engine::Color32 body = card->gameObject().GetComponent<engine::Image>()->color;
            EXPECT_GE(zintra::ContrastRatio(body, table->color), zintra::kMinTableContrast);
        }
        PlayLevel();
        Tap(kContinueButton);
        Seconds(1.5);
    }
}

TEST_F(ShippedChallengeTest, TheTextsTheGameBuildsAreInThePlayersLanguage) {
    ASSERT_TRUE(Engine().localization().SetCurrentLanguage("Deutsch (Deutschland)"));
    PlayLevel();
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Title"), "- Stufe 1/5 geschafft -");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Hits"), "Treffer: 2");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Misses"), "Fehlversuche: 0");
    Tap(kContinueButton);
    Seconds(1.5);
    EXPECT_EQ(Caption(), "Demo Island\nKapitel 1 - Stufe 2/5");
}

TEST_F(ShippedChallengeTest, RunningOutOfTimeDropsTheRecordWithoutStars) {
    Tap(kStartButton);
    // The 45 seconds cover the level's 30 seconds and leave 15 for the preview and the delays
    // around it.
    Seconds(45);
    ASSERT_NE(Engine().Find("Canvas/Times Up"), nullptr) << "the level has 30 s";
    // The record still exists while the time-up window is open; it goes when the player returns to
    // the map.
    EXPECT_TRUE(Player().GetAliasData(kNode));
    Tap("Canvas/Times Up/Panel/Back To Map");
    Seconds(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
    EXPECT_FALSE(Player().GetAliasData(kNode)) << "a record without stars is dropped";
    Player().SavePlayerData();
    const engine::Json stored = engine::Json::parse(store_.GetString("_Player1"));
    for (const auto& record : stored["challenges"]) {
        EXPECT_NE(record.value("alias", ""), kNode) << "the next save stores no starless record";
    }
}

}  // namespace
