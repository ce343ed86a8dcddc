/*
 * Plays whole challenges in the fixture scene and compares three places where a result lands: the
 * player's record, the global state and the labels of the challenge-completed panel. A test first
 * stages the player and the record, then loads the scene, plays through the panels and reads the
 * outcome. The tests that loop over cases stay in one engine, so each round ends by leaving the
 * scene and destroying its player object. The playing itself, with its waits, is done by the
 * fixture's helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "challenge/ChallengeManager.h"
#include "challenge/ChallengeScene.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"

namespace {

using challengetest::ChallengeScene;
using zintra::Welkap;
using zintra::ZintraInfo;

// Must equal the default activeChallenge of StartPlayer, or the getters below would look up a
// different record.
constexpr const char* kAlias = "Bat Island - Chapter 7";

class ChallengeResultTest : public ChallengeScene {
protected:
    // The launcher copies the record's stored results into the global state.
    ZintraInfo& StartWithStoredResult(int score, int stars, int success, bool highScore) {
        // StartPlayer comes first because it adds the record that the setters then fill. The scene
        // is loaded last, so it already finds both the record and the global copies.
        ZintraInfo& info = StartPlayer("ONE_LEVEL");
        info.SetChallengeScore(score);
        info.SetChallengeStars(stars);
        info.SetSuccess(success);
        info.SetHighScore(highScore);
        Welkap::currentChallengeScore = score;
        Welkap::currentChallengeStars = stars;
        Welkap::currentChallengeSuccess = success;
        EXPECT_TRUE(Engine().LoadSceneNow("Challenge"));
        Frames(1);
        Seconds(1.1);
        return info;
    }
};

// A perfect play of ONE_LEVEL scores 20 and the seconds left, well over 60
// and under 100.
struct HighScoreCase {
    const char* name;
    int storedBest;
    bool stored;
    bool expectedFlag;
};

TEST_F(ChallengeResultTest, ANewScoreAgainstTheStoredBest) {
    const HighScoreCase cases[] = {
        {"a first score gets no banner", 0, true, false},
        {"a beaten best gets the banner", 40, true, true},
        {"a best not beaten stays", 1000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is stored as true on purpose: only then does the next check show that loading
        // the challenge cleared it.
        ZintraInfo& info = StartWithStoredResult(c.storedBest, 0, 0, true);
        EXPECT_FALSE(info.GetHighScore(kAlias)) << "cleared at the start of the challenge";
        PlayLevel();

        ASSERT_TRUE(IsActive("Canvas/Panel Challenge Completed"));
        const std::string score = Label("Canvas/Panel Challenge Completed/Score");
        // With a best of 1000 the play, under 100, changes nothing and 1000 is expected back. In
        // the other rows the number on the panel is the reference, because the seconds left make
        // it vary.
        const int expectedScore = c.stored ? std::stoi(score) : c.storedBest;
        EXPECT_EQ(info.GetChallengeScore(kAlias), expectedScore);
        EXPECT_EQ(info.GetHighScore(kAlias), c.expectedFlag);
        EXPECT_EQ(IsActive("Canvas/Panel Challenge Completed/High Score"), c.expectedFlag);
        // The value label follows the stored score, not the banner: in the first row it holds the
        // new score although the banner stays hidden.
        EXPECT_EQ(Label("Canvas/Panel Challenge Completed/High Score/Value"),
                  c.stored ? score : "editor");
        EXPECT_EQ(Welkap::currentChallengeScore, expectedScore);
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        // The player object outlives the scene change, so it is destroyed by hand, and a frame
        // passes before the next case creates its own.
        Engine().Destroy(&info.gameObject());
        Frames(1);
        Welkap::currentChallengeScore = 0;
    }
}

TEST_F(ChallengeResultTest, TheRecordIsSavedOnceTheResultIsWrittenAndNotBefore) {
    StartWithStoredResult(0, 0, 0, false);
    // The whole stored text is kept for comparison, so a save that altered a single field would
    // show.
    const std::string before = settings.GetString("_Player1");
    PressStart();
    Seconds(3);
    // PlayLevel is spelled out here, because the check has to sit between the last pair and the
    // continue button.
    FinishLevel();
    Seconds(2);
    EXPECT_EQ(settings.GetString("_Player1"), before) << "nothing is saved during the challenge";

    PressNext();
    Seconds(2);
    const engine::Json stored = StoredChallengeRecord();
    ASSERT_FALSE(stored.is_null());
    EXPECT_EQ(stored["score"], std::stoi(Label("Canvas/Panel Challenge Completed/Score")));
    EXPECT_EQ(stored["stars"], 3);
    EXPECT_EQ(stored["success"], 100);
    EXPECT_EQ(stored["visits"], 1);
}

TEST_F(ChallengeResultTest, ResultsNeverLowerWhatTheRecordHolds) {
    ZintraInfo& info = StartWithStoredResult(200, 3, 100, false);
    PlayLevel(3);  // 2 hits in 5 attempts: 40 %
    // The play's own two stars and 40 % are what the scene shows, while the record keeps the
    // larger 3 and 100.
    EXPECT_EQ(Challenge().totalStars, 2);
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Success"), "40");
    EXPECT_EQ(info.GetChallengeScore(kAlias), 200);
    EXPECT_EQ(info.GetChallengeStars(kAlias), 3);
    EXPECT_EQ(info.GetChallengeSuccess(kAlias), 100);
    // The global state keeps the stored stars and success.
    EXPECT_EQ(Welkap::currentChallengeStars, 3);
    EXPECT_EQ(Welkap::currentChallengeSuccess, 100);
}

TEST_F(ChallengeResultTest, ANegativeScoreIsNeverStored) {
    // No result is staged, so the record's score starts at 0 and a negative one would be noticed.
    ZintraInfo& info = StartPlayer("SHORT_LEVEL");
    ASSERT_TRUE(Engine().LoadSceneNow("Challenge"));
    Frames(1);
    Seconds(1.1);
    PlayLevel(13);  // 20 − 26 and the few seconds left
    const int score = std::stoi(Label("Canvas/Panel Challenge Completed/Score"));
    EXPECT_LT(score, 0);
    EXPECT_EQ(info.GetChallengeScore(kAlias), 0);
    // Two hits in 15 attempts are 13.3 %, shown as 13.
    EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Success"), "13");
    EXPECT_EQ(info.GetChallengeStars(kAlias), 1);
}

// Equal names are not enough: the "null" and empty rows match and still show the player's own
// name.
struct PlayerNameCase {
    const char* tester;
    const char* player;
    const char* shown;
};

TEST_F(ChallengeResultTest, OnlyTheNamedTesterPlaysAsWelkap) {
    const PlayerNameCase cases[] = {
        {"Ada", "Ada", "Welkap Playing"},
        {"Ada", "Bob", "Bob"},
        {"null", "null", "null"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("tester \"") + c.tester + "\", player \"" + c.player + "\"");
        Welkap::cheater = c.tester;
        ZintraInfo& info = StartPlayer("ONE_LEVEL");
        info.playerName = c.player;
        ASSERT_TRUE(Engine().LoadSceneNow("Challenge"));
        Frames(1);
        Seconds(1.1);
        PlayLevel();
        EXPECT_EQ(Label("Canvas/Panel Challenge Completed/Player"), c.shown);
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        Engine().Destroy(&info.gameObject());
        Frames(1);
    }
}

}  // namespace
