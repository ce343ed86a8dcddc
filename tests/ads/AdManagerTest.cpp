/*
 * Tests when AdManager enables, retries, removes and rewards ads. A test sets up a player and a
 * manager through the fixture, drives them with HandleAds and the passing of time, then checks the
 * manager's fields, the static Welkap flags and what the recording objects ads, log_ and store
 * have seen. Several tests compare the exact list of recorded ad calls, so an extra call or a
 * changed order fails them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ads/AdsFixture.h"

namespace {

using adstest::AdsFixture;
using engine::AdNetwork;
using zintra::AdManager;
using zintra::Welkap;

class AdManagerTest : public AdsFixture {};

// The count starts at -1: three calls bring it to 2 and the fourth to 3, the number logged when
// ads are enabled.
TEST_F(AdManagerTest, TheFirstThreeCallsOnlyCountAndTheFourthEnablesAds) {
    Player("adults");
    Manager();
    HandleAds(3);
    EXPECT_EQ(AdManager::instance->chaptersPlayed, 2);
    EXPECT_FALSE(Welkap::adsReady);
    // Checks that the counting calls do not load anything ahead of time.
    EXPECT_TRUE(ads.calls.empty());

    HandleAds(1);
    EXPECT_TRUE(Welkap::adsReady);
    EXPECT_TRUE(Welkap::showAds);
    EXPECT_TRUE(AdManager::instance->adsEnabled);
    EXPECT_TRUE(ads.Called("Load AdMob Default"));
    EXPECT_TRUE(ads.Called("Load Vessa Default"));
    // The second network's banner is checked at once.
    EXPECT_EQ(ads.placementChecks.size(), 1u);
    EXPECT_TRUE(log_.HasDebug("chaptersPlayed: 3"));
    EXPECT_TRUE(log_.HasDebug("******* INFO ADS *******"));
}

// The first call is used up by clearing the flag and leaves the count at -1, so ads need five
// calls here and not four.
TEST_F(AdManagerTest, ASwappedAccountMakesTheFirstCallOnlyClearTheFlag) {
    Player();
    Manager([](AdManager& manager) { manager.accoutSwapped = true; });
    HandleAds(1);
    EXPECT_FALSE(AdManager::instance->accoutSwapped);
    EXPECT_EQ(AdManager::instance->chaptersPlayed, -1);
    HandleAds(4);
    EXPECT_TRUE(Welkap::adsReady);
}

// The count stays at its initial -1 through all five calls. The window is looked for at 0.9 and
// 1.1 seconds, on either side of the one-second delay.
TEST_F(AdManagerTest, AfterTheLastChallengeEveryCallOpensTheWindowASecondLaterAndCountsNothing) {
    Player("adults");
    Manager();
    Welkap::lastChallenge = true;
    HandleAds(5);
    EXPECT_EQ(AdManager::instance->chaptersPlayed, -1);
    EXPECT_FALSE(Welkap::adsReady);
    Seconds(0.9);
    EXPECT_FALSE(IsShown("Canvas/Last Chapter Container"));
    Seconds(0.2);
    EXPECT_TRUE(IsShown("Canvas/Last Chapter Container/Panel"));
    EXPECT_EQ(AdManager::instance->lastChallengeWindow.Get(),
              Engine().Find("Canvas/Last Chapter Container"));
}

// Each case changes the scene after the call but before the delay has run out, so the delayed step
// meets a scene without its window. It must log one error and leave lastChallengeWindow null.
TEST_F(AdManagerTest, TheDelayedLastChapterWindowDoesNothingButOneErrorAwayFromItsWindow) {
    const std::vector<std::pair<std::string, std::function<void(engine::Engine&)>>> cases{
        {"the challenge is loaded", [](engine::Engine& e) { e.LoadScene("Challenge"); }},
        {"the window is missing",
         [](engine::Engine& e) {
             e.Destroy(e.Find("Canvas")->FindChild("Last Chapter Container"));
         }},
    };
    Player("adults");
    Manager();
    Welkap::lastChallenge = true;
    for (const auto& [what, meanwhile] : cases) {
        SCOPED_TRACE(what);
        // Loading the menu afresh undoes what the previous case did to the scene.
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        // Leaves just the errors of this case to be counted.
        log_.errors.clear();
        HandleAds(1);
        meanwhile(Engine());
        Seconds(1.2);
        EXPECT_EQ(log_.errors.size(), 1u);
        EXPECT_FALSE(IsShown("Canvas/Last Chapter Container"));
        EXPECT_EQ(AdManager::instance->lastChallengeWindow.Get(), nullptr);
    }
}

// The first check happens within the fourth call, so the five fall at about 0, 1, 2, 3 and 4
// seconds. Waiting 6 seconds shows that no sixth one follows and that AdMob's banner is asked for
// once.
TEST_F(AdManagerTest, TheSecondNetworksBannerIsCheckedFiveTimesASecondApartThenAdMobShows) {
    Player("adults");
    Manager();
    HandleAds(4);
    Seconds(6);
    ASSERT_EQ(ads.placementChecks.size(), 5u);
    for (std::size_t i = 1; i < ads.placementChecks.size(); ++i) {
        // The tolerance allows for checks that do not land exactly on the second.
        EXPECT_NEAR(ads.placementChecks[i] - ads.placementChecks[i - 1], 1.0, 0.02);
    }
    EXPECT_EQ(ads.Count("ShowBanner"), 1);
    EXPECT_FALSE(ads.vessaBannerLoaded);
    EXPECT_TRUE(log_.HasDebug("attemptCounter: 5"));
    EXPECT_TRUE(log_.HasDebug("Unable to show Vessa Banner -> Attempt to Switch to AdMob"));
}

// The checks at about 0 and 1 seconds find nothing. The placement turns ready at 1.5, so the third
// check, at about 2 seconds, succeeds; the remaining time shows that checking ends there and AdMob
// is not used.
TEST_F(AdManagerTest, ABannerThatGetsReadyShowsOnItsOwnNetwork) {
    Player("adults");
    Manager();
    HandleAds(4);
    Seconds(1.5);
    ads.vessaPlacementReady = true;
    Seconds(5);
    EXPECT_EQ(ads.placementChecks.size(), 3u);
    EXPECT_TRUE(ads.Called("Vessa ShowBanner VessaBanner"));
    EXPECT_FALSE(ads.Called("ShowBanner"));
}

// A way in which ads stop being enabled while the banner retry waits.
enum class Removal { KidsMode, Quit, AllAdsRemoved };

std::string RemovalName(const testing::TestParamInfo<Removal>& info) {
    // Indexed by the enumerator's value, so the names must keep the order of Removal. They become
    // part of the test names, where GoogleTest accepts no spaces or punctuation.
    constexpr std::array<const char*, 3> kNames{"KidsMode", "Quit", "AllAdsRemoved"};
    return kNames[static_cast<std::size_t>(info.param)];
}

class BannerRetryTest : public AdsFixture, public testing::WithParamInterface<Removal> {};

// Two checks, at about 0 and 1 seconds, have run when ads are removed at 1.5. A third would mean
// that the retry outlived the removal.
TEST_P(BannerRetryTest, TheRetryStopsWithoutABannerOnceAdsAreNoLongerEnabled) {
    zintra::ZintraInfo* player = Player("adults");
    Manager();
    HandleAds(4);
    Seconds(1.5);
    switch (GetParam()) {
        case Removal::KidsMode:
            player->gameMode = "kids";
            // The changed mode is acted on in a HandleAds call, so this case needs one more; the
            // other two remove ads directly.
            HandleAds(1);
            break;
        case Removal::Quit:
            AdManager::instance->RemoveAds();
            break;
        case Removal::AllAdsRemoved:
            AdManager::instance->RemoveAllAds();
            break;
    }
    // Made ready on purpose: a retry still running would now find the placement and show a banner,
    // so the test cannot pass merely because nothing was available.
    ads.vessaPlacementReady = true;
    Seconds(5);
    EXPECT_EQ(ads.placementChecks.size(), 2u);
    EXPECT_FALSE(ads.Called("ShowBanner"));
    EXPECT_FALSE(ads.Called("Vessa ShowBanner VessaBanner"));
}

INSTANTIATE_TEST_SUITE_P(Removals, BannerRetryTest,
                         testing::Values(Removal::KidsMode, Removal::Quit, Removal::AllAdsRemoved),
                         RemovalName);

// One row of the rewarded video table: the preferred provider, the networks with a video ready and
// the network expected to show it.
struct RewardedCase {
    std::string provider;
    std::set<AdNetwork> ready;
    // Empty: nothing shows.
    std::string shown;
};

TEST_F(AdManagerTest, ARewardedVideoShowsOnThePreferredNetworkElseTheOtherAndSaysSo) {
    // The first four rows cover the preferred network and the fallback in both directions, the
    // next two have nothing ready. The last three name neither network and expect no video
    // although both have one, so the fallback does not apply to an unknown or empty provider.
    const std::vector<RewardedCase> cases{
        {"Vessa", {AdNetwork::AdMob}, "AdMob"},
        {"Vessa", {AdNetwork::AdMob, AdNetwork::Vessa}, "Vessa"},
        {"AdMob", {AdNetwork::AdMob, AdNetwork::Vessa}, "AdMob"},
        {"AdMob", {AdNetwork::Vessa}, "Vessa"},
        {"AdMob", {}, ""},
        {"Vessa", {}, ""},
        {"Inter", {AdNetwork::AdMob, AdNetwork::Vessa}, ""},
        {"Test", {AdNetwork::AdMob, AdNetwork::Vessa}, ""},
        {"", {AdNetwork::AdMob, AdNetwork::Vessa}, ""},
    };
    Player();
    Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider + " shows " + c.shown);
        Welkap::adsProvider = c.provider;
        ads.readyRewarded = c.ready;
        // The list is compared as a whole below, so calls from earlier rows must go.
        ads.calls.clear();
        const bool shown = AdManager::instance->ShowRewardedAd();
        EXPECT_EQ(shown, !c.shown.empty());
        if (c.shown.empty()) {
            EXPECT_TRUE(ads.calls.empty());
        } else {
            // The next video is loaded on the same network straight away.
            EXPECT_EQ(ads.calls, (std::vector<std::string>{"Show " + c.shown + " Default",
                                                           "Load " + c.shown + " Default"}));
        }
    }
}

// A skip keeps both the _showAd key and the count of 3, so the video is still owed. Completing one
// removes the key, sets the count to 0 and loads the challenge.
TEST_F(AdManagerTest, ASkippedVideoShowsItsWindowAndStaysOwedACompletedOneEntersTheChallenge) {
    Player();
    Manager();
    store.SetString("_showAd", "true");
    store.SetInt("_chaptersPlayed", 3);

    ads.readyRewarded = {AdNetwork::AdMob};
    ads.Skip(AdNetwork::Vessa);
    EXPECT_TRUE(store.Has("_showAd"));
    EXPECT_EQ(store.GetInt("_chaptersPlayed"), 3);
    EXPECT_TRUE(IsShown("Canvas/Skipped Ad Container/Panel"));
    // The next video is loaded on the network that was skipped, Vessa, although AdMob is the one
    // marked ready.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"Load Vessa Default"}));
    EXPECT_TRUE(log_.HasDebug("Rewarded ad was skipped -> Show SKIP Message..."));

    ads.Complete(AdNetwork::Vessa);
    EXPECT_FALSE(store.Has("_showAd"));
    EXPECT_EQ(store.GetInt("_chaptersPlayed"), 0);
    // The requested scene is in place only after a frame has run.
    Frames(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
}

// With the manager's object inactive, a completed video must not load the challenge. The frame
// gives such a load time to show before the scene is checked.
TEST_F(AdManagerTest, TheSchedulerStopsListeningWhenDisabled) {
    Player();
    Manager();
    AdManager::instance->gameObject().SetActive(false);
    ads.Complete(AdNetwork::AdMob);
    Frames(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
}

// Follows three calls after ads are on: the first in kids mode removes them and clears showAds,
// the second sets showAds without touching the networks, and the third, back in adults mode,
// enables ads at once without counting up again.
TEST_F(AdManagerTest, KidsAfterAdultsRemovesAdsOnceThenOnlyShowsTheFlag) {
    zintra::ZintraInfo* player = Player("adults");
    Manager();
    HandleAds(4);
    ASSERT_TRUE(AdManager::instance->adsEnabled);
    player->gameMode = "kids";
    // Set by hand so that the removal has a banner to hide.
    ads.vessaBannerLoaded = true;
    ads.calls.clear();

    HandleAds(1);
    EXPECT_FALSE(Welkap::showAds);
    EXPECT_TRUE(AdManager::instance->adsRemoved);
    EXPECT_FALSE(AdManager::instance->adsEnabled);
    // The banner is hidden, not destroyed, and consent is kept.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"Vessa HideBanner", "RemoveAds"}));

    ads.calls.clear();
    HandleAds(1);
    EXPECT_TRUE(Welkap::showAds);
    EXPECT_TRUE(ads.calls.empty());

    // Back in the adults mode ads come back, lifting the removal.
    player->gameMode = "adults";
    HandleAds(1);
    EXPECT_TRUE(AdManager::instance->adsEnabled);
    EXPECT_TRUE(ads.Called("ResetRemoveAds"));
}

// The second manager must give way and leave the first as the instance. It must also not stay
// subscribed, or one completed video would be handled twice.
TEST_F(AdManagerTest, ALaterSchedulerDestroysItself) {
    Player();
    AdManager* first = Manager();
    Manager();
    Frames(1);
    EXPECT_EQ(AdManager::instance, first);
    EXPECT_TRUE(log_.HasDebug("Selfdestruct AdManager..."));
    // Still one listener: one completion loads one scene.
    ads.Complete(AdNetwork::AdMob);
    // Counts the log lines of the completion handler, one for each listener that ran.
    EXPECT_EQ(std::count_if(log_.debug.begin(), log_.debug.end(),
                            [](const std::string& line) {
                                return line.find("Rewarded ad has completed") != std::string::npos;
                            }),
              1);
}

}  // namespace
