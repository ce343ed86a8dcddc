/*
 * Plays whole challenges in a simulated scene, from loading the template to the result panel, and
 * reads the outcome from labels, panel states and the ChallengeManager's totals. A typical run
 * loads a challenge, waits for the start panel, presses start, finishes the level and presses
 * next, with simulated time passed between the steps. Those waits matter, because panels open and
 * close with a delay and a check made too early sees the previous state. The two singletons,
 * ChallengeManager and LevelManager, are shared state that the tests also expect to be cleared at
 * the right moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "challenge/ChallengeManager.h"
#include "challenge/ChallengeScene.h"
#include "core/Welkap.h"
#include "level/LevelManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using challengetest::ChallengeScene;
using zintra::ChallengeManager;
using zintra::LevelManager;
using zintra::Welkap;

using ChallengeFlowTest = ChallengeScene;

// The background colour is set before loading because the set-up copies it from Welkap onto the
// Challenge image; a value set afterwards would come too late for that check.
TEST_F(ChallengeFlowTest, SetUpMovesTheLevelsUnderTheContainerAndStartsTheFirst) {
    Welkap::challengeBackground = {10, 20, 30, 255};
    LoadChallenge("TWO_LEVELS");

    engine::GameObject& setup = Object("Canvas/Challenge");
    // The loaded template stays behind as an emptied, inactive child at index 3, while its levels
    // now sit under Levels at index 4. Only the first level is active.
    ASSERT_EQ(setup.ChildCount(), 5);
    EXPECT_EQ(setup.GetChild(3)->name(), "TWO_LEVELS");
    EXPECT_FALSE(setup.GetChild(3)->activeSelf());
    EXPECT_EQ(setup.GetChild(3)->ChildCount(), 0);
    EXPECT_EQ(setup.GetChild(3)->rect().scale, (engine::Vec3{1, 1, 1}));
    engine::GameObject& levels = *setup.GetChild(4);
    EXPECT_EQ(levels.name(), "Levels");
    ASSERT_EQ(levels.ChildCount(), 2);
    EXPECT_EQ(levels.GetChild(0)->name(), "LevelA");
    EXPECT_EQ(levels.GetChild(1)->name(), "LevelB");
    EXPECT_TRUE(levels.GetChild(0)->activeSelf());
    EXPECT_FALSE(levels.GetChild(1)->activeSelf());
    EXPECT_TRUE(setup.GetChild(0)->activeSelf());
    EXPECT_EQ(setup.GetComponent<engine::Image>()->color, (engine::Color32{10, 20, 30, 255}));

    EXPECT_EQ(Challenge().totalLevels, 2);
    EXPECT_EQ(Challenge().GetLevelIndex(), 0);
    EXPECT_EQ(&Level().gameObject(), levels.GetChild(0));
    EXPECT_EQ(Welkap::secondStarScore, 49);

    // The start panel opens about a second after loading, so it is still closed here and open
    // after 1.1 seconds. Pressing start earlier would meet a closed panel.
    EXPECT_FALSE(IsActive("Canvas/Panel Start"));
    Seconds(1.1);
    EXPECT_TRUE(IsActive("Canvas/Panel Start"));
    EXPECT_EQ(Label("Canvas/Clock/Caption Panel/Caption"), "Bat Island\nChapter 7 - Stage 1/2");
}

// A failed lookup leaves no controller behind: the scene has already changed to Menu and
// Instance() is null when LoadChallenge returns.
TEST_F(ChallengeFlowTest, AnUnknownChallengeReturnsToTheMenu) {
    LoadChallenge("NO_SUCH_CHALLENGE");
    EXPECT_TRUE(log_.HasError("NO_SUCH_CHALLENGE not found in Resources -> Return to Menu..."));
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
    EXPECT_EQ(ChallengeManager::Instance(), nullptr);
}

// Unlike an unknown name, a template without levels keeps the scene and its ChallengeManager
// alive, but there is no LevelManager for the clock to work with.
TEST_F(ChallengeFlowTest, AChallengeWithoutLevelsShowsNothingAndStaysResponsive) {
    LoadChallenge("NO_LEVELS");
    EXPECT_TRUE(log_.HasError("No Levels found in Challenge..."));
    ASSERT_NE(ChallengeManager::Instance(), nullptr);
    EXPECT_EQ(LevelManager::Instance(), nullptr);

    // The start panel never opens here, so the clock is started directly. It has to log an error
    // instead of reaching for a level that does not exist.
    Clock().StartChallenge();
    Seconds(3);
    EXPECT_FALSE(IsActive("Canvas/Panel Start"));
    EXPECT_TRUE(log_.HasError("StartChallenge: no level is being played"));
    // With no levels left the caption takes its completed form, although nothing was played.
    EXPECT_EQ(Label("Canvas/Clock/Caption Panel/Caption"), "Bat Island\nChapter 7 Completed");
}

// Follows the score through two levels. The argument of FinishLevel is the number of misses made
// before the pairs are found, and both levels have two pairs.
TEST_F(ChallengeFlowTest, AdultsTwoLevelsAddUpToTheResult) {
    LoadChallenge("TWO_LEVELS");
    Seconds(1.1);

    PressStart();
    Seconds(3);
    FinishLevel(2);
    Seconds(2);
    EXPECT_TRUE(IsActive("Canvas/Panel Level Completed"));
    EXPECT_FALSE(IsActive("Canvas/Panel Start"));
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Title"), "- Stage 1/2 Completed -");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Hits"), "2 Hits");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Hits Score"), "20");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Misses"), "2 Misses");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Misses Score"), "-4");
    // The clock stopped at the last pair: its seconds are the bonus.
    const int firstBonus = std::stoi(Label("Canvas/Clock/Time Panel/Seconds"));
    EXPECT_GT(firstBonus, 50);
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Time Bonus"), std::to_string(firstBonus));
    // Two hits give 20 and two misses cost 4, so the level scores 16 plus the seconds left on the
    // clock.
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Score"), std::to_string(16 + firstBonus));

    PressNext();
    Seconds(2);
    EXPECT_EQ(Challenge().totalChallengeScore, 16 + firstBonus);
    // The finished level is removed from Levels, so the next one moves up to be the only child,
    // while the level index still advances to 1.
    EXPECT_EQ(Object("Canvas/Challenge/Levels").ChildCount(), 1);
    EXPECT_EQ(Level().gameObject().name(), "LevelB");
    EXPECT_EQ(Challenge().GetLevelIndex(), 1);
    EXPECT_TRUE(IsActive("Canvas/Panel Start"));
    EXPECT_FALSE(IsActive("Canvas/Panel Level Completed"));
    EXPECT_FALSE(IsActive("Canvas/Panel Challenge Completed"));

    PressStart();
    Seconds(3);
    FinishLevel();
    Seconds(2);
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Title"), "- Stage 2/2 Completed -");
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Misses Score"), "0");
    const int secondBonus = std::stoi(Label("Canvas/Clock/Time Panel/Seconds"));
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Score"), std::to_string(20 + secondBonus));
    PressNext();
    Seconds(2);

    // After the last level nothing may remain under Levels, and the LevelManager instance must be
    // cleared as well, since no level follows to replace it.
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    EXPECT_EQ(Object("Canvas/Challenge/Levels").ChildCount(), 0);
    ASSERT_TRUE(IsActive("Canvas/Panel Challenge Completed"));
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Player"), "Player 1");
    // The levels score 16 and 20 before their bonuses, hence 36 plus both bonuses.
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Score"),
              std::to_string(36 + firstBonus + secondBonus));
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Hits"), "4");
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Misses"), "2");
    // Success is the share of hits among all tries: 4 of 4 + 2 is 66.7 percent, shown rounded as
    // 67.
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Success"), "67");
    EXPECT_EQ(Challenge().totalStars, 2) << "time left and the score reached, but misses";
    const engine::Color32 lit{255, 255, 255, 255};
    const engine::Color32 unlit{64, 64, 64, 255};
    EXPECT_EQ(
        Object("Canvas/Panel Challenge Completed/Star 1").GetComponent<engine::Image>()->color,
        lit);
    EXPECT_EQ(
        Object("Canvas/Panel Challenge Completed/Star 2").GetComponent<engine::Image>()->color,
        lit);
    EXPECT_EQ(
        Object("Canvas/Panel Challenge Completed/Star 3").GetComponent<engine::Image>()->color,
        unlit);
    EXPECT_EQ(Challenge().GetChallengeInfo(), "Bat Island\nChapter 7 Completed");

    Challenge().LoadMenu();
    Seconds(0.5);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
}

// Kids mode skips the level panel and goes straight to the result, even though a second level is
// still there.
TEST_F(ChallengeFlowTest, KidsModeEndsWithTheResultAfterTheFirstLevel) {
    LoadChallenge("TWO_LEVELS", "kids");
    Seconds(1.1);
    PressStart();
    Seconds(3);
    FinishLevel(1);
    Seconds(2);

    EXPECT_FALSE(IsActive("Canvas/Panel Level Completed"));
    ASSERT_TRUE(IsActive("Canvas/Panel Challenge Completed"));
    const int bonus = std::stoi(Label("Canvas/Clock/Time Panel/Seconds"));
    // Two hits and one miss give 20 - 2 = 18 before the bonus, and 2 hits in 3 tries again round
    // to 67.
    EXPECT_EQ(Challenge().totalChallengeScore, 18 + bonus);
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Score"), std::to_string(18 + bonus));
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Success"), "67");
    EXPECT_EQ(Challenge().totalStars, 2);

    // The continue button has no level waiting in kids mode.
    PressNext();
    Seconds(2);
    EXPECT_EQ(Object("Canvas/Challenge/Levels").ChildCount(), 2);
}

// The button is locked by its own press and released once the next level is ready. After the last
// level there is nothing to release it for.
TEST_F(ChallengeFlowTest, TheContinueButtonIsHeldUntilThePanelHasClosed) {
    LoadChallenge("TWO_LEVELS");
    Seconds(1.1);
    auto& next = *Object("Canvas/Panel Level Completed/Next").GetComponent<engine::Button>();
    PressStart();
    Seconds(3);
    FinishLevel();
    Seconds(2);
    PressNext();
    // Half a second falls inside the closing of the panel; the further 1.5 seconds below go past
    // it.
    Seconds(0.5);
    EXPECT_FALSE(next.interactable);
    Seconds(1.5);
    EXPECT_TRUE(next.interactable) << "free again for the next level";

    PressStart();
    Seconds(3);
    FinishLevel();
    Seconds(2);
    PressNext();
    Seconds(2);
    ASSERT_TRUE(IsActive("Canvas/Panel Challenge Completed"));
    EXPECT_FALSE(next.interactable) << "the last level's continue stays pressed";
}

// Running out of time is not a completion: no counts reach the challenge totals and no record is
// stored.
TEST_F(ChallengeFlowTest, ALevelOutOfTimeShowsNoPanelAndNoResult) {
    LoadChallenge("SHORT_LEVEL");
    Seconds(1.1);
    PressStart();
    // Sixteen seconds outlast this level's clock, and no card is turned in the meantime.
    Seconds(16);
    EXPECT_TRUE(IsActive("Canvas/Times Up"));
    EXPECT_FALSE(IsActive("Canvas/Panel Level Completed"));
    EXPECT_FALSE(IsActive("Canvas/Panel Challenge Completed"));
    EXPECT_EQ(Challenge().totalHits, 0);
    EXPECT_TRUE(StoredChallengeRecord().is_null());
}

// Finding the pairs late still updates totalHits, so the hit total alone does not tell whether a
// level was completed in time.
TEST_F(ChallengeFlowTest, PairsFoundAfterTheTimeIsUpGiveNoResult) {
    LoadChallenge("SHORT_LEVEL");
    Seconds(1.1);
    PressStart();
    // The cards still turn once the times-up window is open.
    Seconds(14);
    FinishLevel();
    Seconds(3);
    EXPECT_TRUE(IsActive("Canvas/Times Up"));
    EXPECT_EQ(Challenge().totalHits, 2) << "the level's counts are handed over all the same";
    EXPECT_FALSE(IsActive("Canvas/Panel Level Completed"));
    EXPECT_FALSE(IsActive("Canvas/Panel Challenge Completed"));
}

// A second press must neither remove LevelB along with LevelA nor add the level's score to the
// total twice.
TEST_F(ChallengeFlowTest, ContinuePressedTwiceLeavesTheNextLevelToBePlayed) {
    LoadChallenge("TWO_LEVELS");
    Seconds(1.1);
    PressStart();
    Seconds(3);
    FinishLevel();
    Seconds(2);
    const int score = std::stoi(Label("Canvas/Panel Level Completed/Score"));
    PressNext();
    // Two frames let the first press take effect while the panel is still closing, which puts the
    // second press inside that window.
    Frames(2);
    PressNext();
    Seconds(2);
    EXPECT_EQ(Object("Canvas/Challenge/Levels").ChildCount(), 1);
    EXPECT_EQ(Level().gameObject().name(), "LevelB");
    EXPECT_EQ(Challenge().totalChallengeScore, score);
}

// The panel must be filled from values handed over earlier, not read from the level when it opens,
// or the hits label would depend on an object that is already destroyed.
TEST_F(ChallengeFlowTest, TheLevelEndSurvivesItsLevelGoingFirst) {
    LoadChallenge("TWO_LEVELS");
    Seconds(1.1);
    PressStart();
    Seconds(3);
    FinishLevel();
    // The level has handed its result over; it may go before the panel shows.
    Seconds(0.6);
    Engine().Destroy(&Level().gameObject());
    Seconds(2);
    EXPECT_TRUE(IsActive("Canvas/Panel Level Completed"));
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Hits"), "2 Hits");
}

// The first controller keeps its place as the instance. The newcomer removes its component and
// switches off only the object it was added to.
TEST_F(ChallengeFlowTest, ASecondControllerDeactivatesItsOwnObject) {
    LoadChallenge("TWO_LEVELS");
    ChallengeManager* first = ChallengeManager::Instance();
    engine::GameObject* other = Engine().CreateObject("Other Levels");
    Engine().CreateObject("Level", other);
    other->AddComponent<ChallengeManager>();
    // The checks follow one frame after AddComponent, by which time the duplicate must have
    // removed itself.
    Frames(1);
    EXPECT_TRUE(log_.HasDebug("Selfdestruct ChallengeManager..."));
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(other->GetComponent<ChallengeManager>(), nullptr);
    EXPECT_EQ(ChallengeManager::Instance(), first);
}

// Disabling is final for this component: it gives up the instance and is removed from its object,
// so reactivating Levels would not bring the old controller back.
TEST_F(ChallengeFlowTest, ADisabledControllerMakesRoomForTheNext) {
    LoadChallenge("TWO_LEVELS");
    Object("Canvas/Challenge/Levels").SetActive(false);
    Frames(1);
    EXPECT_EQ(ChallengeManager::Instance(), nullptr);
    EXPECT_EQ(Object("Canvas/Challenge/Levels").GetComponent<ChallengeManager>(), nullptr);
}

}  // namespace
