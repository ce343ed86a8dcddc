/*
 * Plays levels in which a target card shows the picture to find, and checks how that card turns,
 * what it shows next and how the level's deck follows. In the normal game a hit removes the front
 * picture and a miss sends it to the back, and the target turns down and up again either way. In
 * the easy game a miss leaves the deck and the visible target alone. The tests step through the
 * turn in short waits, since the target's name, its picture and level.target change at different
 * moments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/TableFixture.h"
#include "platform/ui/Button.h"

namespace tabletest {
namespace {

class TargetCardTest : public TableFixture {
protected:
    static Table TargetTable(selectGameType gameType = selectGameType::Match2) {
        return {.mainType = selectMainType::TargetZintra,
                .gameType = gameType,
                .layout = "Grid 2x4 Target"};
    }
    static Table EasyTable() {
        Table table = TargetTable();
        table.easyTargetGame = true;
        return table;
    }

    static GameObject& TargetCard(const LevelManager& level) { return *level.SpecialCard(); }
    static TargetCardController& Controller(const LevelManager& level) {
        return *TargetCard(level).GetComponent<TargetCardController>();
    }
    // Reads the card's flag and not what is on screen: after a miss in the easy game the flag says
    // down while the card does not move.
    static bool IsTargetUp(const LevelManager& level) { return !Controller(level).isClosed; }

    // Runs frames for that long and tells whether the target animated in any.
    bool TargetAnimatesWithin(const LevelManager& level, double seconds) {
        bool animated = false;
        // Counts 60 frames to the second; adding 0.5 rounds to the nearest frame, so 1.3 s gives
        // 78 even if the product falls just short. The loop does not stop at the first animated
        // frame, so the full time has passed for the checks that follow.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Frames(1);
            animated = animated || IsAnimating(TargetCard(level));
        }
        return animated;
    }

    // Two cards of the current target, or two of other pictures.
    static std::vector<GameObject*> Hit(const LevelManager& level) {
        return CardsNamed(level, CurrentPicture(level));
    }
    static std::vector<GameObject*> Miss(const LevelManager& level) {
        // Needs two unmatched cards of other pictures. The two may form a pair themselves; they
        // are still wrong for the target.
        const auto others = CardsNotNamed(level, CurrentPicture(level));
        return {others[0], others[1]};
    }

    // What a miss does to the deck: A, B, C, D becomes B, C, D, A. The list must not be empty.
    static std::vector<std::string> RotatedOnce(std::vector<std::string> names) {
        std::rotate(names.begin(), names.begin() + 1, names.end());
        return names;
    }
};

TEST_F(TargetCardTest, TheTargetTurnsUpHalfASecondAfterItIsAskedAndBecomesTheTarget) {
    LevelManager& level = StartLevel(TargetTable());
    GameObject& target = TargetCard(level);
    EXPECT_EQ(target.name(), "Target Card");
    EXPECT_FALSE(IsTargetUp(level));
    // The picture is on the face while the card is still down; the name follows only once it is
    // up.
    EXPECT_EQ(FacePicture(target), "Pictures/" + CurrentPicture(level));
    level.levelStarted = true;

    // The checks fall at 0.45 s, still waiting, at 0.55 s, turning, and at 0.9 s, up with the
    // blocker gone.
    level.AutoFlipTargetCard();
    Seconds(0.45);
    EXPECT_FALSE(IsAnimating(target));
    EXPECT_FALSE(blocker_->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(IsAnimating(target));
    EXPECT_TRUE(blocker_->activeSelf()) << "no card turns while the target turns";
    Seconds(0.35);
    EXPECT_TRUE(IsTargetUp(level));
    EXPECT_FALSE(blocker_->activeSelf());
    EXPECT_EQ(target.name(), CurrentPicture(level));
    EXPECT_EQ(level.target.Get(), &target);
}

TEST_F(TargetCardTest, TheTargetCardCannotBeTapped) {
    LevelManager& level = StartPlayingLevel(TargetTable());
    GameObject& target = TargetCard(level);
    // Here the Button component itself is disabled, which is not the interactable flag that
    // IsMatched reads.
    EXPECT_FALSE(target.GetComponent<engine::Button>()->enabled());
    const std::string name = target.name();
    Tap(target);
    Seconds(1);
    EXPECT_EQ(target.name(), name);
    EXPECT_EQ(level.target.Get(), &target);
    EXPECT_FALSE(level.firstSound);
}

TEST_F(TargetCardTest, AWrongFirstCardStillWaitsForTheSecondAndTheTargetMovesOn) {
    LevelManager& level = StartPlayingLevel(TargetTable());
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    // Both picks are made before the first tap, while the front of the deck is still the picture
    // they are judged by.
    const std::vector<GameObject*> wrong = Miss(level);
    const std::vector<GameObject*> right = Hit(level);
    Tap(*wrong[0]);
    Seconds(1);
    EXPECT_TRUE(IsUp(*wrong[0]));
    EXPECT_EQ(level.missed, 0);

    // One right card does not save the attempt: a wrong and a right card together count as one
    // miss.
    Tap(*right[0]);
    Seconds(0.5);
    EXPECT_EQ(level.missed, 1);
    EXPECT_EQ(level.hits, 0);
    EXPECT_FALSE(IsTargetUp(level));
    EXPECT_TRUE(IsAnimating(TargetCard(level))) << "the target turns down";

    // By now the target is down, so the deck has moved on and the new picture is on the face
    // before it turns up. The waits add up to 1.75 s, which is why other tests allow 1.8 s for a
    // full round.
    Seconds(0.35);
    EXPECT_THAT(NamesOf(level.deckList), testing::ElementsAreArray(RotatedOnce(deckBefore)));
    EXPECT_EQ(FacePicture(TargetCard(level)), "Pictures/" + deckBefore[1]);
    Seconds(0.9);
    EXPECT_TRUE(IsTargetUp(level));
    EXPECT_EQ(TargetCard(level).name(), deckBefore[1]);
    EXPECT_EQ(level.target.Get(), &TargetCard(level));
}

TEST_F(TargetCardTest, AHitShowsTheNextPictureAndTurnsTheTargetUpAgain) {
    LevelManager& level = StartPlayingLevel(TargetTable());
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    const std::vector<GameObject*> right = Hit(level);
    TapAll(right);
    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    // A hit drops the front picture where a miss would move it to the back, so the list gets
    // shorter.
    EXPECT_THAT(NamesOf(level.deckList),
                testing::ElementsAreArray(deckBefore.begin() + 1, deckBefore.end()));
    // Found cards are turned down again and stay on the table, out of play.
    EXPECT_FALSE(IsUp(*right[0]));
    EXPECT_FALSE(right[0]->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(IsAnimating(TargetCard(level)));

    Seconds(0.35);
    EXPECT_EQ(level.target.Get(), nullptr) << "no target until it is up again";
    EXPECT_EQ(FacePicture(TargetCard(level)), "Pictures/" + deckBefore[1]);
    Seconds(0.9);
    EXPECT_TRUE(IsTargetUp(level));
    EXPECT_EQ(TargetCard(level).name(), deckBefore[1]);
    EXPECT_EQ(level.target.Get(), &TargetCard(level));
}

TEST_F(TargetCardTest, ASingleCardAttemptIsJudgedAtOnce) {
    LevelManager& level = StartPlayingLevel(TargetTable(selectGameType::Match1));
    Tap(*Miss(level)[0]);
    Seconds(0.5);
    EXPECT_EQ(level.missed, 1);
    Seconds(1.3);
    Tap(*Hit(level)[0]);
    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    // With single cards the eight cards show eight pictures. The miss only reorders them and the
    // hit removes one, which leaves seven.
    EXPECT_EQ(level.deckList.size(), 7u);
}

TEST_F(TargetCardTest, EasyModeAnimatesTheFirstTurnUp) {
    LevelManager& level = StartLevel(EasyTable());
    level.levelStarted = true;
    level.AutoFlipTargetCard();
    // The easy game skips the animation after a miss, but not on this first turn.
    EXPECT_TRUE(TargetAnimatesWithin(level, 1));
    EXPECT_TRUE(IsTargetUp(level));
    EXPECT_EQ(level.target.Get(), &TargetCard(level));
}

TEST_F(TargetCardTest, EasyModeMissLeavesTheTargetUpWithItsPicture) {
    LevelManager& level = StartPlayingLevel(EasyTable());
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    const std::string picture = FacePicture(TargetCard(level));
    TapAll(Miss(level));
    Seconds(0.5);
    EXPECT_EQ(level.missed, 1);
    EXPECT_FALSE(IsTargetUp(level)) << "turned down in the bookkeeping only";

    // The flag goes back to up within this second without a single animated frame, so the player
    // sees the target stay as it was.
    EXPECT_FALSE(TargetAnimatesWithin(level, 1));
    EXPECT_TRUE(IsTargetUp(level));
    EXPECT_FALSE(level.refreshTarget);
    EXPECT_EQ(TargetCard(level).name(), deckBefore[0]);
    EXPECT_EQ(FacePicture(TargetCard(level)), picture);
    EXPECT_EQ(level.target.Get(), &TargetCard(level));
    EXPECT_THAT(NamesOf(level.deckList), testing::ElementsAreArray(deckBefore));
}

TEST_F(TargetCardTest, EasyModeHitsTurnTheTargetWithTheNextPictureUntilAMiss) {
    LevelManager& level = StartPlayingLevel(EasyTable());
    // Stops at two hits so that a miss remains possible: four of the eight cards are then left,
    // two of the target and two others. After a third hit only the target's pair would remain and
    // Miss would have nothing to pick.
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE(hit);
        TapAll(Hit(level));
        Seconds(0.5);
        EXPECT_EQ(level.hits, hit);
        EXPECT_TRUE(TargetAnimatesWithin(level, 1.3));
        // Stays set from one hit to the next and is cleared by the miss below, which is what keeps
        // the target still there.
        EXPECT_TRUE(level.refreshTarget);
        EXPECT_TRUE(IsTargetUp(level));
        EXPECT_EQ(TargetCard(level).name(), CurrentPicture(level));
    }
    TapAll(Miss(level));
    Seconds(0.5);
    EXPECT_EQ(level.missed, 1);
    EXPECT_FALSE(TargetAnimatesWithin(level, 1.3));
    EXPECT_FALSE(level.refreshTarget);
    EXPECT_TRUE(IsTargetUp(level));
}

TEST_F(TargetCardTest, ADoubleDeckTargetShowsItsOtherPictureUnderTheDeckPicturesName) {
    Table table = TargetTable();
    table.doubleDecker = true;
    LevelManager& level = StartPlayingLevel(table);
    const std::string first = CurrentPicture(level);
    // The two lists run side by side, so their front entries must belong together.
    EXPECT_EQ(level.doubleDeckList.front()->name, first);
    EXPECT_EQ(FacePicture(TargetCard(level)), "Shadows/" + first);
    EXPECT_EQ(TargetCard(level).name(), first);

    TapAll(Hit(level));
    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    Seconds(1.3);
    // The hit shortens the second list too, from four to three; otherwise the target would show
    // the partner of a picture already found.
    EXPECT_EQ(level.doubleDeckList.size(), 3u);
    EXPECT_EQ(FacePicture(TargetCard(level)), "Shadows/" + CurrentPicture(level));
    EXPECT_EQ(TargetCard(level).name(), CurrentPicture(level));
}

TEST_F(TargetCardTest, AWholeTargetLevelEndsWithEveryPictureFound) {
    LevelManager& level = StartPlayingLevel(TargetTable());
    // Begins with a miss to show that the picture sent to the back still comes round again.
    TapAll(Miss(level));
    Seconds(1.8);
    // Four hits are enough. The limit of eight ends the loop if hits stop counting, and the check
    // for an empty deck comes before Hit, which reads the front entry.
    for (int attempt = 0; attempt < 8 && !level.deckList.empty(); ++attempt) {
        TapAll(Hit(level));
        Seconds(1.8);
    }
    EXPECT_EQ(level.hits, 4);
    EXPECT_EQ(level.missed, 1);
    EXPECT_FALSE(level.levelStarted);
    // The challenge's totals must agree with the counts of its one level.
    EXPECT_EQ(Challenge().totalHits, 4);
    EXPECT_EQ(Challenge().totalMissed, 1);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tabletest
