/*
 * Presses play on one challenge repeatedly and checks when the ad schedule puts a rewarded video
 * in front of it. PressPlay condenses one press into a Press, and ExpectPress compares that with
 * the expected outcome field by field. The count of starts and the owed mark live in the settings
 * store and carry over from press to press, so the order of the expected presses matters. A video
 * can be asked for once the scheduler has been made ready, which ReadyScheduler does.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "challenge/ChallengeStart.h"

namespace {

using adstest::AdsFixture;
using engine::AdNetwork;
using zintra::Welkap;

// What one press of play did.
struct Press {
    bool entered;        // the challenge scene loaded
    bool video;          // a rewarded video was asked to show
    int chaptersPlayed;  // "_chaptersPlayed" afterwards
    bool owed;           // "_showAd" afterwards
};

class ChallengeLaunchTest : public AdsFixture {
protected:
    // The scheduler past its start threshold, in the given mode.
    void ReadyScheduler(const std::string& mode) {
        Player(mode);
        Manager();
        // Four calls are past the threshold; two are not, as the test of the unready scheduler
        // shows.
        HandleAds(4);
    }

    Press PressPlay() {
        // Drops the calls of earlier presses, so that an old "Show" entry cannot pass for a video
        // of this press.
        ads.calls.clear();
        EXPECT_TRUE(zintra::LaunchChallenge("DEMO_01"));
        // The launch takes effect in the following frame, so the scene name is read after it.
        Frames(1);
        const Press press{Engine().LoadedSceneName() == "Challenge",
                          ads.Called("Show Vessa Default") || ads.Called("Show AdMob Default"),
                          store.GetInt("_chaptersPlayed"), store.Has("_showAd")};
        // The next press has to start from the menu again. When a video held the challenge back,
        // the menu is still loaded.
        if (press.entered) {
            EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
        }
        return press;
    }

    void ExpectPress(const Press& expected, const std::string& what) {
        SCOPED_TRACE(what);
        const Press press = PressPlay();
        EXPECT_EQ(press.entered, expected.entered);
        EXPECT_EQ(press.video, expected.video);
        EXPECT_EQ(press.chaptersPlayed, expected.chaptersPlayed);
        EXPECT_EQ(press.owed, expected.owed);
    }
};

TEST_F(ChallengeLaunchTest, EveryThirdStartAsksForAVideoAndASkippedOneIsAskedForAgain) {
    ReadyScheduler("adults");
    ads.readyRewarded = {AdNetwork::Vessa, AdNetwork::AdMob};
    ExpectPress({true, false, 1, false}, "first");
    ExpectPress({true, false, 2, false}, "second");
    // With an interval of 3 the third start is due: the count reaches 3, the video is marked as
    // owed and the challenge waits.
    ExpectPress({false, true, 3, true}, "third");
    EXPECT_TRUE(log_.HasDebug("Start a Rewarded Ad: Welkap.adsInterval..."));
    // The recorder takes a network off the ready list once its video is shown. With Vessa used up,
    // the fourth press falls to AdMob, so the completion below comes from AdMob.
    ads.Skip(AdNetwork::Vessa);
    ExpectPress({false, true, 3, true}, "fourth, after the skip");
    EXPECT_TRUE(log_.HasDebug("Start a Rewarded Ad: _showAd..."));
    ads.Complete(AdNetwork::AdMob);
    Frames(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    EXPECT_EQ(store.GetInt("_chaptersPlayed"), 0);
    EXPECT_FALSE(store.Has("_showAd"));
}

TEST_F(ChallengeLaunchTest, AnIntervalOfZeroNeverAsksButStillCounts) {
    ReadyScheduler("adults");
    ads.readyRewarded = {AdNetwork::Vessa};
    Welkap::adsInterval = 0;
    for (int start = 1; start <= 4; ++start) {
        ExpectPress({true, false, start, false}, "start " + std::to_string(start));
    }
}

TEST_F(ChallengeLaunchTest, BeforeTheSchedulerIsReadyOrInKidsModeNothingIsCountedOrShown) {
    for (const std::string mode : {"adults", "kids"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        Player(mode);
        Manager();
        // Two separate reasons to hold ads back: adults stay below the threshold with two calls,
        // while kids pass it with four and are held back by their mode.
        HandleAds(mode == "kids" ? 4 : 2);
        EXPECT_EQ(Welkap::adsReady, mode == "kids");
        ads.readyRewarded = {AdNetwork::Vessa};
        // An owed video and a count of 2 would both call for a video at the next press, yet
        // neither value may change.
        store.SetString("_showAd", "true");
        store.SetInt("_chaptersPlayed", 2);
        ExpectPress({true, false, 2, true}, "owed");
        EXPECT_TRUE(log_.HasDebug("Start Challenge without an Ad..."));
        engine_->Destroy(&zintra::AdManager::instance->gameObject());
        engine_->Destroy(&zintra::ZintraInfo::instance->gameObject());
        Frames(1);
        // The flag is static and outlives the destroyed scheduler, so the next mode would inherit
        // it.
        Welkap::adsReady = false;
    }
}

TEST_F(ChallengeLaunchTest, AVideoThatCannotShowLetsTheChallengeStartAndStaysOwed) {
    ReadyScheduler("adults");
    ads.readyRewarded.clear();
    store.SetInt("_chaptersPlayed", 2);
    ExpectPress({true, false, 3, true}, "due, nothing ready");
    // A press with a video already owed is not counted again, so the count stays at 3.
    ExpectPress({true, false, 3, true}, "owed, nothing ready");
    Welkap::adsProvider = "Inter";
    ads.readyRewarded = {AdNetwork::Vessa, AdNetwork::AdMob};
    ExpectPress({true, false, 3, true}, "owed, a provider without videos");
    Welkap::adsProvider = "Vessa";
    ExpectPress({false, true, 3, true}, "owed, a video ready again");
}

}  // namespace
