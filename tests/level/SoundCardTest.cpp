/*
 * Plays a level whose special card offers a sound, and checks when the clip starts, what a hit or
 * a miss does to it, and when a tap replays it. Sounds and pictures are paired by number, so the
 * front of the level's deck tells both which cards are right and which clip is due. The recording
 * audio device shows what was played, and the tests step the time themselves because the delays
 * are part of what they check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/TableFixture.h"

namespace tabletest {
namespace {

// The card's two looks: while a replay runs the body is kClear and child 0 is kWhite; when it ends
// the body is kWhite and child 0 is kDarkGrey.
constexpr engine::Color32 kClear{255, 255, 255, 0};
constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kDarkGrey{32, 32, 32, 255};

class SoundCardTest : public TableFixture {
protected:
    static Table SoundTable() {
        return {.mainType = selectMainType::SoundZintra, .layout = "Grid 2x4 Sound"};
    }

    static GameObject& SoundCard(const LevelManager& level) { return *level.SpecialCard(); }
    static GameObject& Face(const LevelManager& level) { return *SoundCard(level).GetChild(1); }
    static engine::AudioPlayer& Player(const LevelManager& level) {
        return *SoundCard(level).GetComponent<engine::AudioPlayer>();
    }
    // Sound i belongs to picture i.
    static std::string SoundOf(const std::string& picture) {
        // Drops the eight characters of "Picture " and keeps the number, so "Picture 12" gives
        // "Sound 12".
        return "Sound " + picture.substr(std::string("Picture ").size());
    }

    LevelManager& StartSoundLevel() {
        LevelManager& level = StartPlayingLevel(SoundTable());
        // The clip starts about 0.5 s into the 1 s that StartPlay waits and lasts 0.5 s, so it may
        // only just be ending. This extra wait gets past it; a tap on the sound card during the
        // clip would be ignored.
        Seconds(kSoundSeconds);
        return level;
    }
    std::vector<GameObject*> Hit(const LevelManager& level) {
        return CardsNamed(level, CurrentPicture(level));
    }
    std::vector<GameObject*> Miss(const LevelManager& level) {
        const auto others = CardsNotNamed(level, CurrentPicture(level));
        return {others[0], others[1]};
    }
};

TEST_F(SoundCardTest, TheSoundPlaysHalfASecondAfterThePreviewClosesTheCards) {
    LevelManager& level = StartLevel(SoundTable());
    EXPECT_EQ(Player(level).clip->name, SoundOf(CurrentPicture(level)));
    // The start is spelled out here because StartPlay waits a full second after asking for the
    // target, which would skip past the moment checked at 0.45 s.
    level.levelStarted = true;
    level.OpenOrCloseAll();
    Seconds(0.5);
    level.OpenOrCloseAll();
    level.AutoFlipTargetCard();
    Seconds(0.45);
    EXPECT_THAT(audio_.played, testing::IsEmpty());
    EXPECT_FALSE(level.firstSound);

    Seconds(0.1);
    EXPECT_THAT(audio_.played, testing::ElementsAre(SoundOf(CurrentPicture(level))));
    EXPECT_TRUE(level.firstSound);
    EXPECT_EQ(level.target.Get(), &Face(level)) << "the sound card's face is the target";
    EXPECT_EQ(Face(level).name(), CurrentPicture(level));
    // The clip began within the last 0.1 s and lasts 0.5 s, so cards can be turned as soon as it
    // has started.
    Tap(*Hit(level)[0]);
    EXPECT_TRUE(IsUp(*Hit(level)[0])) << "cards turn once the sound has played";
}

TEST_F(SoundCardTest, AMissKeepsTheSoundAndRaisesNoTargetEvent) {
    LevelManager& level = StartSoundLevel();
    int targetRaises = 0;
    // Added after the level has started, so the count covers the miss alone.
    level.FlipTargetCard.AddListener([&targetRaises] { ++targetRaises; });
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    const engine::Sound clip = Player(level).clip;
    TapAll(Miss(level));
    Seconds(1.5);
    EXPECT_EQ(level.missed, 1);
    EXPECT_EQ(targetRaises, 0);
    EXPECT_EQ(level.target.Get(), &Face(level));
    EXPECT_EQ(Face(level).name(), deckBefore[0]);
    EXPECT_EQ(Player(level).clip, clip);
    EXPECT_EQ(audio_.played.size(), 1u) << "nothing plays again by itself";
    EXPECT_THAT(NamesOf(level.deckList), testing::ElementsAreArray(deckBefore));
}

TEST_F(SoundCardTest, AHitMovesOnToTheNextSoundAndPlaysItHalfASecondLater) {
    LevelManager& level = StartSoundLevel();
    const std::vector<std::string> deckBefore = NamesOf(level.deckList);
    TapAll(Hit(level));
    Seconds(0.5);
    EXPECT_EQ(level.hits, 1);
    EXPECT_TRUE(log_.HasDebug("audioList.Remove (audioList[0])"));
    // Eight cards in pairs make four sounds, and the hit takes the first away.
    EXPECT_EQ(level.audioList.size(), 3u);
    EXPECT_EQ(Player(level).clip->name, SoundOf(deckBefore[1]));
    EXPECT_EQ(FacePicture(SoundCard(level)), "Pictures/" + deckBefore[1]);
    EXPECT_EQ(level.target.Get(), &Face(level));
    EXPECT_EQ(Face(level).name(), deckBefore[1]);
    EXPECT_EQ(audio_.played.size(), 1u);

    Seconds(0.5);
    EXPECT_THAT(audio_.played,
                testing::ElementsAre(SoundOf(deckBefore[0]), SoundOf(deckBefore[1])));
    // Hit is asked again because the front of the deck has changed.
    TapAll(Hit(level));
    Seconds(0.5);
    EXPECT_EQ(level.hits, 2);
}

TEST_F(SoundCardTest, ATapReplaysTheSoundButNotWhileItPlays) {
    LevelManager& level = StartSoundLevel();
    GameObject& card = SoundCard(level);
    Tap(card);
    EXPECT_EQ(audio_.played.size(), 2u);
    EXPECT_EQ(Body(card).color, kClear);
    EXPECT_EQ(card.GetChild(0)->GetComponent<engine::Image>()->color, kWhite);
    Tap(card);
    EXPECT_EQ(audio_.played.size(), 2u) << "still playing";

    Seconds(kSoundSeconds);
    EXPECT_EQ(Body(card).color, kWhite);
    EXPECT_EQ(card.GetChild(0)->GetComponent<engine::Image>()->color, kDarkGrey);
    Tap(card);
    EXPECT_EQ(audio_.played.size(), 3u);
}

TEST_F(SoundCardTest, ASoundCardTappedBeforeTheLevelRunsDoesNothing) {
    LevelManager& level = StartLevel(SoundTable());
    // levelStarted has not been set, so the tap neither plays the clip nor makes the card the
    // target.
    Tap(SoundCard(level));
    Seconds(0.5);
    EXPECT_THAT(audio_.played, testing::IsEmpty());
    EXPECT_FALSE(level.firstSound);
    EXPECT_EQ(level.target.Get(), nullptr);
}

}  // namespace
}  // namespace tabletest
