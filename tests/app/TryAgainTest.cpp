/*
 * Runs the shipped challenge scene to a time-out or to a completed result, then presses that
 * window's Try Again and checks what the new visit finds. Two copies of the player's progress are
 * compared: the live one behind Player(), and the last saved one, which StoredRecord() parses out
 * of the settings store. The ad scheduler is steered through static Welkap fields, so the fixture
 * puts them back after each test. Handles to the old window are taken before the tap, because
 * their going empty is what shows that the scene was replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/RecordingAds.h"
#include "app/Autoplay.h"
#include "app/ShippedChallenge.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/Json.h"

namespace {

using engine::AdNetwork;
using zintra::Welkap;

constexpr const char* kChallenge = "RETRY_01";
// The alias the player's record is kept and looked up under; kChallenge is the name the challenge
// is written and started by.
constexpr const char* kNode = "Retry Island - Chapter 1";
constexpr const char* kTimesUp = "Canvas/Times Up";
constexpr const char* kTimesUpTryAgain = "Canvas/Times Up/Panel/Try Again";
constexpr const char* kCompleted = "Canvas/Panel Challenge Completed";
constexpr const char* kCompletedTryAgain = "Canvas/Panel Challenge Completed/Try Again";
constexpr const char* kSkippedClose = "Canvas/Skipped Ad Container/Panel/Close";
constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";

// Outlives the engine, whose ad scheduler listens to it.
struct RecordedAds {
    adstest::RecordingAds ads;
};

// The shipped challenge scene's result windows over a challenge of one 2 × 2
// level, with the ad scheduler as the test sets it.
class TryAgainTest : protected RecordedAds, public apptest::ShippedChallenge {
protected:
    // `ads` sits in a base listed before ShippedChallenge, so it exists when its address is passed
    // on and is destroyed only after that base. As a plain member it would come too late and go
    // too early.
    TryAgainTest() : ShippedChallenge(&ads) {}
    ~TryAgainTest() override {
        Welkap::adsReady = adsReady_;
        Welkap::adsInterval = adsInterval_;
        Welkap::adsProvider = adsProvider_;
    }

    zintra::ZintraInfo& Player() { return *zintra::ZintraInfo::instance; }

    // A level of two pairs: `seconds` of play after a preview of none.
    void WriteLevel(float seconds) {
        WriteChallenge(kChallenge, "DEMO_01 Level 1",
                       {{"levelTime", {seconds}}, {"previewTime", {0}}, {"secondStarScore", 10}});
    }

    // Starts the challenge and lets its time run out.
    bool RunOutOfTime() {
        WriteLevel(2);
        // The level lasts 2 seconds and the wait is bounded, so a clock that never runs out fails
        // the test and does not hang it.
        return StartFirstLevel(kChallenge) && RunUntil([this] { return IsShown(kTimesUp); }, 8);
    }

    // The bot plays from the current screen to the result.
    void PlayToResult(int missesPerLevel) {
        // The bot's output is captured and dropped. Each capture has to be ended before the next
        // begins, as googletest allows one at a time and a test may call this twice.
        testing::internal::CaptureStdout();
        zintra::Autoplay(Engine(), missesPerLevel).Run(60 * 60);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(IsShown(kCompleted));
    }

    // The window's object is gone and the new visit's start panel shows.
    bool Restarted(const engine::Handle<engine::GameObject>& window) {
        // The empty handle shows that the old window went, the start button that the new panel
        // came. The scene name is read once, after both hold.
        return RunUntil([&] { return !window && IsShown(kStartButton); }, 3) &&
               Engine().LoadedSceneName() == "Challenge";
    }

    // Reads what was last saved, which may lag behind Player(). Missing fields count as 0, and an
    // unknown alias gives a default record, not an error.
    zintra::ChallengesInfo StoredRecord() {
        const engine::Json stored = engine::Json::parse(store.GetString("_Player1"));
        for (const auto& record : stored["challenges"]) {
            if (record.value("alias", "") == kNode) {
                return {kNode, record.value("score", 0), record.value("stars", 0),
                        record.value("success", 0), record.value("visits", 0)};
            }
        }
        return {};
    }

    // Copied after the base constructor has run and before the test body changes them.
    bool adsReady_ = Welkap::adsReady;
    int adsInterval_ = Welkap::adsInterval;
    std::string adsProvider_ = Welkap::adsProvider;
};

TEST_F(TryAgainTest, AfterATimeOutTheChallengeStartsAgainWithTheGivenUpRecordLeftAsLeaving) {
    struct Case {
        std::string what;
        int starsBefore;
        int visitsBefore;
        int visitsAfter;
    };
    // In the second case 3 visits become 5: one for the start that times out, one for the retry.
    const Case cases[] = {
        // The star-less record goes; the new start opens a record of its own.
        {"never won", 0, 0, 1},
        {"won before", 2, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        // The player's records are set afresh for each case, so the first case cannot colour the
        // second.
        Player().challenges.clear();
        if (c.starsBefore > 0) {
            // In field order: alias, score 40, stars, success 80, visits.
            Player().challenges.push_back({kNode, 40, c.starsBefore, 80, c.visitsBefore});
        }
        ASSERT_TRUE(RunOutOfTime());
        const engine::Handle<engine::GameObject> window(Engine().Find(kTimesUp));
        ASSERT_TRUE(driver.Tap(kTimesUpTryAgain));
        ASSERT_TRUE(Restarted(window));
        EXPECT_EQ(Player().GetChallengeVisits(kNode), c.visitsAfter);
        EXPECT_EQ(Player().GetChallengeStars(kNode), c.starsBefore);
        EXPECT_EQ(Welkap::currentChallengeStars, c.starsBefore);
        EXPECT_EQ(StoredRecord().stars, c.starsBefore) << "saved as the launcher saves";
    }
}

TEST_F(TryAgainTest, AfterTheResultTheNewVisitIsJudgedAgainstTheStoredBest) {
    WriteLevel(60);
    ASSERT_TRUE(StartFirstLevel(kChallenge));
    PlayToResult(0);
    ASSERT_EQ(Player().GetChallengeStars(kNode), 3);
    const int bestScore = Player().GetChallengeScore(kNode);

    const engine::Handle<engine::GameObject> panel(Engine().Find(kCompleted));
    ASSERT_TRUE(driver.Tap(kCompletedTryAgain));
    ASSERT_TRUE(Restarted(panel));
    EXPECT_EQ(Player().GetChallengeVisits(kNode), 2);
    const zintra::ChallengesInfo stored = StoredRecord();
    EXPECT_EQ(stored.stars, 3) << "the result reaches the store before the new visit";
    EXPECT_EQ(stored.visits, 1) << "the new visit waits for the next save";

    Seconds(0.5);
    ASSERT_TRUE(driver.Tap(kStartButton));
    PlayToResult(1);
    EXPECT_EQ(Player().GetChallengeStars(kNode), 3) << "a worse play lowers no stars";
    EXPECT_EQ(Player().GetChallengeSuccess(kNode), 100);
    EXPECT_EQ(Player().GetChallengeScore(kNode), bestScore);
}

TEST_F(TryAgainTest, ADueVideoComesFirstOnceForAPressTwiceAskedAgainAfterASkip) {
    ASSERT_TRUE(RunOutOfTime());
    Welkap::adsReady = true;
    // One chapter is already counted, so the press makes it 2, which reaches the interval and
    // makes a video due.
    Welkap::adsInterval = 2;
    Welkap::adsProvider = "Vessa";
    store.SetInt("_chaptersPlayed", 1);
    ads.readyRewarded = {AdNetwork::Vessa};
    const engine::Handle<engine::GameObject> window(Engine().Find(kTimesUp));

    ASSERT_TRUE(driver.Tap(kTimesUpTryAgain));
    ASSERT_TRUE(driver.Tap(kTimesUpTryAgain));
    Seconds(1);
    EXPECT_EQ(ads.Count("Show Vessa Default"), 1);
    EXPECT_EQ(store.GetInt("_chaptersPlayed"), 2);
    EXPECT_TRUE(store.Has("_showAd"));
    EXPECT_TRUE(window) << "the window waits for the video";
    EXPECT_FALSE(Player().GetAliasData(kNode)) << "given up, and the new visit not yet entered";

    ads.Skip(AdNetwork::Vessa);
    Seconds(0.5);
    ASSERT_TRUE(driver.Tap(kSkippedClose)) << "the skip is told over the window";
    Seconds(1);
    ads.readyRewarded = {AdNetwork::Vessa};
    ASSERT_TRUE(driver.Tap(kTimesUpTryAgain));
    Seconds(1);
    EXPECT_EQ(ads.Count("Show Vessa Default"), 2) << "the owed video is asked again";
    // Still 2: pressing again for an owed video does not count another chapter.
    EXPECT_EQ(store.GetInt("_chaptersPlayed"), 2);

    ads.Complete(AdNetwork::Vessa);
    ASSERT_TRUE(Restarted(window));
    EXPECT_EQ(Player().GetChallengeVisits(kNode), 1);
    EXPECT_FALSE(store.Has("_showAd"));
}

}  // namespace
