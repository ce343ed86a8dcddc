/*
 * Plays attempts on a table of cards through simulated taps and game time, and checks how the
 * level judges them. A typical test starts a level through the fixture, picks equal and differing
 * cards, taps them, and lets half a second pass, after which the level counts a hit or a miss,
 * turns the cards down and lifts the blocker. Time has to be advanced explicitly, because the
 * counters, the card colours and the deck list are settled after that wait and not by the tap
 * itself. Further cases cover the handover of the finished level to the challenge, taps that the
 * table refuses, and the preview.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/TableFixture.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"

namespace tabletest {
namespace {

// Body colour a card keeps once it is matched; a missed card goes back to kCardBlue.
constexpr engine::Color32 kGold{254, 196, 48, 255};
constexpr engine::Color32 kCardBlue{110, 140, 235, 255};

class AttemptTest : public TableFixture {
protected:
    // The first picture on the table and a card of another one.
    struct Pick {
        std::vector<GameObject*> same;
        GameObject* other;
    };
    // Takes the first card's picture as the one to match, so the choice follows the dealt order.
    // The size of same depends on the game type: two for a default level, three for Match3. The
    // table must hold at least two different pictures, or front() would read an empty list.
    static Pick PickCards(const LevelManager& level) {
        const std::string name = CardsOf(level).front()->name();
        return {CardsNamed(level, name), CardsNotNamed(level, name).front()};
    }
};

TEST_F(AttemptTest, AClassicPairIsOneHitAndStaysDownInGold) {
    LevelManager& level = StartPlayingLevel({});
    const Pick pick = PickCards(level);
    // Copied before the taps, because a hit removes an entry from the level's own list.
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    TapAll(pick.same);
    EXPECT_TRUE(IsUp(*pick.same[0]));
    EXPECT_TRUE(IsUp(*pick.same[1]));
    EXPECT_EQ(level.openCards, 2);

    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    EXPECT_EQ(level.missed, 0);
    EXPECT_EQ(level.openCards, 0);
    for (GameObject* card : pick.same) {
        EXPECT_FALSE(IsUp(*card));
        EXPECT_EQ(Body(*card).color, kGold);
        EXPECT_FALSE(card->GetComponent<engine::Button>()->interactable);
        EXPECT_FALSE(card->GetChild(0)->GetComponent<engine::Image>()->enabled());
    }
    // Classic play only counts the pictures left: the first entry goes,
    // whichever picture was matched.
    EXPECT_THAT(NamesOf(level.deckList),
                testing::ElementsAreArray(deckBefore.begin() + 1, deckBefore.end()));

    // The turn back gets time to finish first, so that a card still in motion is not what refuses
    // the tap.
    Seconds(0.5);
    Tap(*pick.same[0]);
    EXPECT_FALSE(IsUp(*pick.same[0])) << "a matched card takes no more taps";
    EXPECT_EQ(level.openCards, 0);
}

TEST_F(AttemptTest, AClassicMissTurnsBothCardsBackAsTheyWere) {
    LevelManager& level = StartPlayingLevel({});
    const Pick pick = PickCards(level);
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    TapAll({pick.same[0], pick.other});
    Seconds(0.5);
    EXPECT_EQ(level.hits, 0);
    EXPECT_EQ(level.missed, 1);
    for (GameObject* card : {pick.same[0], pick.other}) {
        EXPECT_FALSE(IsUp(*card));
        EXPECT_EQ(Body(*card).color, kCardBlue);
        EXPECT_TRUE(card->GetComponent<engine::Button>()->interactable);
    }
    EXPECT_THAT(NamesOf(level.deckList), testing::ElementsAreArray(deckBefore));

    Seconds(0.5);
    Tap(*pick.other);
    EXPECT_TRUE(IsUp(*pick.other)) << "a missed card can be turned again";
}

TEST_F(AttemptTest, AClassicTripleWaitsForItsThirdCardAfterADifferingPair) {
    LevelManager& level =
        StartPlayingLevel({.gameType = selectGameType::Match3, .layout = "Grid 3x4"});
    const Pick pick = PickCards(level);
    // Two of three cards are open and already differ, so a hit is out of reach. The level still
    // waits: a full second, twice the judging time, passes without a miss and without the blocker.
    TapAll({pick.same[0], pick.other});
    Seconds(1);
    EXPECT_TRUE(IsUp(*pick.same[0]));
    EXPECT_TRUE(IsUp(*pick.other));
    EXPECT_EQ(level.missed, 0);
    EXPECT_FALSE(blocker_->activeSelf());

    // The third card fills the attempt and starts the half second. The result is one miss for all
    // three cards, although two of them show the same picture.
    Tap(*pick.same[1]);
    Seconds(0.5);
    EXPECT_EQ(level.missed, 1);
    EXPECT_EQ(level.hits, 0);
    for (GameObject* card : {pick.same[0], pick.other, pick.same[1]}) {
        EXPECT_FALSE(IsUp(*card));
    }
}

TEST_F(AttemptTest, AFullTripleIsOneHit) {
    LevelManager& level =
        StartPlayingLevel({.gameType = selectGameType::Match3, .layout = "Grid 3x4"});
    const Pick pick = PickCards(level);
    ASSERT_EQ(pick.same.size(), 3u);
    TapAll(pick.same);
    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    // Twelve cards in triples make four pictures, and the hit takes one entry away.
    EXPECT_EQ(level.deckList.size(), 3u);
}

TEST_F(AttemptTest, TheBlockerCoversTheTableWhileTheAttemptCloses) {
    LevelManager& level = StartPlayingLevel({});
    const Pick pick = PickCards(level);
    EXPECT_FALSE(blocker_->activeSelf());
    TapAll(pick.same);
    EXPECT_TRUE(blocker_->activeSelf());
    Tap(*pick.other);
    EXPECT_FALSE(IsUp(*pick.other)) << "the blocker takes the tap";

    Seconds(0.5);
    EXPECT_FALSE(blocker_->activeSelf());
    Tap(*pick.other);
    EXPECT_TRUE(IsUp(*pick.other));
}

TEST_F(AttemptTest, TheHalfSecondIsGameTimeAndStandsStillInAPause) {
    LevelManager& level = StartPlayingLevel({});
    const Pick pick = PickCards(level);
    TapAll({pick.same[0], pick.other});
    // At scale zero the two seconds of frames add no game time, so the attempt stays open with
    // both cards up.
    engine::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(level.openCards, 2);
    EXPECT_TRUE(IsUp(*pick.other));
    EXPECT_EQ(level.missed, 0);

    engine::Time::SetTimeScale(1);
    // 0.4 s is still short of the half second; the next 0.2 s bring the total to 0.6 s and the
    // miss falls in between.
    Seconds(0.4);
    EXPECT_EQ(level.missed, 0) << "the wait resumes where it stood";
    Seconds(0.2);
    EXPECT_EQ(level.missed, 1);
    EXPECT_FALSE(IsUp(*pick.other));
}

TEST_F(AttemptTest, TwoFingersNeverTurnACard) {
    LevelManager& level = StartPlayingLevel({});
    GameObject* card = CardsOf(level).front();
    // This pointer stays down while Tap brings its own, so the table sees two touches at once. The
    // frame lets the first one register before the tap.
    engine::Input::PointerDown(7, {1, 1});
    Frames(1);
    Tap(*card);
    EXPECT_FALSE(IsUp(*card));
    EXPECT_EQ(level.openCards, 0);
    EXPECT_TRUE(log_.HasDebug("2 touches"));

    engine::Input::PointerUp(7, {1, 1});
    Frames(1);
    Tap(*card);
    EXPECT_TRUE(IsUp(*card));
}

TEST_F(AttemptTest, ADestroyedCardOfTheAttemptIsSkippedWhenItCloses) {
    LevelManager& level = StartPlayingLevel({});
    const Pick pick = PickCards(level);
    TapAll(pick.same);
    // Destroyed while the attempt is still waiting to be judged. After the next frame pick.same[0]
    // must not be read, which is why the checks below use the second card alone.
    Engine().Destroy(pick.same[0]);
    Frames(1);
    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    EXPECT_FALSE(IsUp(*pick.same[1]));
    EXPECT_EQ(Body(*pick.same[1]).color, kGold);
    EXPECT_FALSE(blocker_->activeSelf());
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

TEST_F(AttemptTest, TheLastHitAddsTheLevelToTheChallengeOnceAndStopsTheLevel) {
    LevelManager& level = StartPlayingLevel({});
    const Pick pick = PickCards(level);
    // One miss comes first, so that the totals handed over later differ: four hits against one
    // miss.
    TapAll({pick.same[0], pick.other});
    Seconds(0.5);
    for (const auto& [name, pair] : CardsByName(level)) {
        Seconds(0.4);  // the cards lie still again
        TapAll(pair);
        Seconds(0.5);
    }
    EXPECT_EQ(level.hits, 4);
    EXPECT_EQ(level.missed, 1);
    EXPECT_TRUE(level.deckList.empty());
    EXPECT_FALSE(level.levelStarted);
    // Judging the last pair stops the level and starts the closing animation, but the challenge
    // gets nothing yet. The totals arrive within the next half second, together with the lifting
    // of the blocker.
    const auto* buttons = panelButtons_->GetComponent<engine::Animation>();
    EXPECT_TRUE(buttons->IsPlaying());
    EXPECT_EQ(buttons->CurrentClip(), "ClosePanel");
    EXPECT_TRUE(blocker_->activeSelf()) << "until the level is handed over";
    EXPECT_EQ(Challenge().totalHits, 0);

    Seconds(0.5);
    EXPECT_FALSE(blocker_->activeSelf());
    EXPECT_EQ(Challenge().totalHits, 4);
    EXPECT_EQ(Challenge().totalMissed, 1);
    Seconds(1.1);
    // The level-end sequence scores 4 hits, 1 miss and the 60 s left.
    EXPECT_EQ(levelScore_->text, "98");
    // A longer wait shows that the totals are not added a second time.
    Seconds(3);
    EXPECT_EQ(Challenge().totalHits, 4);
    EXPECT_EQ(Challenge().totalMissed, 1);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

TEST_F(AttemptTest, ALevelWithoutAChallengeEndsWithAnErrorLine) {
    // The eight cards of the default table form two groups of four, hence the two hits expected
    // below.
    LevelManager& level = StartPlayingLevel({.gameType = selectGameType::Match4});
    Engine().Destroy(&Challenge());
    Frames(1);
    for (const auto& [name, quad] : CardsByName(level)) {
        TapAll(quad);
        // Half a second for the judgement and 0.4 s for the cards to lie still before the next
        // group is tapped.
        Seconds(0.9);
    }
    Seconds(1);
    EXPECT_EQ(level.hits, 2);
    EXPECT_FALSE(level.levelStarted);
    EXPECT_TRUE(log_.HasError("without a challenge controller"));
    EXPECT_FALSE(blocker_->activeSelf());
}

// A tap that the table refuses turns nothing and starts no attempt.
struct Refusal {
    // Serves both as the printed form of the case and, without spaces and hyphens, as its test
    // name.
    const char* what;
    selectMainType mainType;
    // Runs after the level is marked as started and brings about the state that refuses the tap.
    // It does nothing where the fresh table refuses by itself.
    void (*arrange)(LevelManager&);
};

// GoogleTest finds this operator and prints a failing case by its text instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
    return out << refusal.what;
}

class RefusedTapTest : public TableFixture, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedTapTest, TurnsNothing) {
    const Refusal& refusal = GetParam();
    LevelManager& level = StartLevel(
        {.mainType = refusal.mainType,
         .layout = refusal.mainType == selectMainType::ClassicZintra ? "Grid 2x4"
                   : refusal.mainType == selectMainType::SoundZintra ? "Grid 2x4 Sound"
                                                                     : "Grid 2x4 Target"});
    // Set before arrange, because the "level not running" case has to switch it off again.
    level.levelStarted = true;
    refusal.arrange(level);
    // Read after arrange: the "attempt full" case raises the count to maxOpenCards, so comparing
    // with zero would be wrong.
    const int openBefore = level.openCards;
    GameObject* card = CardsOf(level).front();
    Tap(*card);
    EXPECT_FALSE(IsUp(*card));
    // A card that has begun to turn may not count as up yet, so the absence of motion is checked
    // as well.
    EXPECT_FALSE(IsAnimating(*card));
    EXPECT_EQ(level.openCards, openBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTapTest,
    testing::Values(Refusal{"level not running", selectMainType::ClassicZintra,
                            [](LevelManager& level) { level.levelStarted = false; }},
                    Refusal{"attempt full", selectMainType::ClassicZintra,
                            [](LevelManager& level) { level.openCards = level.maxOpenCards; }},
                    Refusal{"target face-down", selectMainType::TargetZintra, [](LevelManager&) {}},
                    Refusal{"sound not played yet", selectMainType::SoundZintra,
                            [](LevelManager&) {}}),
    [](const testing::TestParamInfo<Refusal>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names: "target
        // face-down" becomes "targetfacedown".
        std::string name = info.param.what;
        std::erase(name, ' ');
        std::erase(name, '-');
        return name;
    });

TEST_F(AttemptTest, DiceTurnsAreNeverJudged) {
    LevelManager& level = StartPlayingLevel({.mainType = selectMainType::DiceMath});
    const Pick pick = PickCards(level);
    TapAll(pick.same);
    // Four times the usual half second, and still the cards stay up and no hit is counted.
    Seconds(2);
    EXPECT_TRUE(IsUp(*pick.same[0]));
    EXPECT_TRUE(IsUp(*pick.same[1]));
    EXPECT_EQ(level.hits, 0);
    EXPECT_EQ(log_.errors.size(), 2u);
    EXPECT_TRUE(log_.HasError("gameType Error: gameType not implemented yet..."));
}

TEST_F(AttemptTest, ThePreviewTurnsEveryCardUpAndDownAgain) {
    LevelManager& level = StartLevel({});
    level.levelStarted = true;
    // The same call works both ways: the first turns the cards up, the second turns them down
    // again.
    level.OpenOrCloseAll();
    Seconds(0.5);
    for (GameObject* card : CardsOf(level)) {
        EXPECT_TRUE(IsUp(*card));
        EXPECT_TRUE(card->GetChild(1)->activeSelf()) << "the face shows";
    }
    level.OpenOrCloseAll();
    Seconds(0.5);
    for (GameObject* card : CardsOf(level)) {
        EXPECT_FALSE(IsUp(*card));
        EXPECT_FALSE(card->GetChild(1)->activeSelf());
    }
}

}  // namespace
}  // namespace tabletest
