/*
 * Drives the simulated ad service through a real engine with its UI, advancing time and tapping
 * the buttons by path. The fixture installs one object both as the rewarded ad service and as the
 * second network's banner service, and collects its events in a list. A rewarded ad goes from load
 * to ready to shown, and ends in either a skipped or a completed event. Further tests cover
 * failing loads, the stacking over scenes and the two kinds of banner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SimulatedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"

namespace {

using engine::AdNetwork;
using engine::SimulatedFill;
constexpr const char* kPlacement = engine::Advertising::kDefaultPlacement;
constexpr const char* kVideo = "Ads/Rewarded Video";

// One received event, with the network and placement it was raised for.
struct Heard {
    std::string event;
    AdNetwork network;
    std::string location;
};

class SimulatedAdsTest : public uitest::UiFixture {
protected:
    SimulatedAdsTest() : UiFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "platform"}) {}
    // The engine holds a pointer to ads_, a member of this class, and would otherwise outlive it
    // as a member of the base. Resetting it here lets the engine go first.
    ~SimulatedAdsTest() override { engine_.reset(); }

    // Makes a fresh service with the given outcome and hands it to the engine in both roles. The
    // listeners belong to the service object, so they are subscribed again for each new one. They
    // write to heard_, which isn't cleared here.
    engine::SimulatedAds& Ads(SimulatedFill fill = SimulatedFill::Fill) {
        ads_.emplace(engine::SimulatedAdsOptions{.fill = fill});
        Engine().SetAdvertising(&*ads_);
        Engine().SetVessaBanners(&*ads_);
        ads_->SubscribeRewardedAdCompleted([this](AdNetwork network, const std::string& where) {
            heard_.push_back({"completed", network, where});
        });
        ads_->SubscribeRewardedAdSkipped([this](AdNetwork network, const std::string& where) {
            heard_.push_back({"skipped", network, where});
        });
        return *ads_;
    }

    // A video of the network on screen, after its load.
    void ShowVideo(AdNetwork network) {
        ads_->LoadRewardedAd(network, kPlacement);
        // Longer than the load takes: another test finds the ad not yet ready after 1.2 seconds
        // and ready after 1.6.
        Seconds(1.6);
        ASSERT_TRUE(ads_->IsRewardedAdReady(network, kPlacement));
        ads_->ShowRewardedAd(network, kPlacement);
        ASSERT_TRUE(IsShown(kVideo));
    }

    // Tells whether the engine finds an object at this path; it doesn't look at pixels.
    bool IsShown(const std::string& path) const { return engine_->Find(path) != nullptr; }

    std::optional<engine::SimulatedAds> ads_;
    std::vector<Heard> heard_;
};

TEST_F(SimulatedAdsTest, ARewardedAdIsReadyOnlyAfterTheLoadTimeAndOnlyOnItsNetwork) {
    engine::SimulatedAds& ads = Ads();
    ads.LoadRewardedAd(AdNetwork::Vessa, kPlacement);
    Seconds(1.2);
    EXPECT_FALSE(ads.IsRewardedAdReady(AdNetwork::Vessa, kPlacement));
    Seconds(0.4);
    EXPECT_TRUE(ads.IsRewardedAdReady(AdNetwork::Vessa, kPlacement));
    EXPECT_FALSE(ads.IsRewardedAdReady(AdNetwork::AdMob, kPlacement));
    EXPECT_TRUE(log_.HasDebug("Vessa Default rewarded ad is ready"));
}

// Covers both ways out of a video. Skip is there from the start and Close isn't; after the full
// time they have changed places. The end lies between 4.5 and 5.1 seconds, the two moments at
// which the test looks.
TEST_F(SimulatedAdsTest, SkipRaisesTheSkippedEventAtOnceAndCloseTheCompletedOneAtTheEnd) {
    Ads();
    ShowVideo(AdNetwork::Vessa);
    EXPECT_FALSE(IsShown(std::string(kVideo) + "/Close"));
    ASSERT_TRUE(driver_.Tap(std::string(kVideo) + "/Skip"));
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].event, "skipped");
    EXPECT_EQ(heard_[0].network, AdNetwork::Vessa);
    EXPECT_EQ(heard_[0].location, kPlacement);
    EXPECT_FALSE(IsShown(kVideo));
    // A shown ad is used up.
    EXPECT_FALSE(ads_->IsRewardedAdReady(AdNetwork::Vessa, kPlacement));

    // The first ad was used up, so ShowVideo loads another. The events add up in heard_, which is
    // why the completed one is found at index 1.
    ShowVideo(AdNetwork::AdMob);
    Seconds(4.5);
    EXPECT_FALSE(IsShown(std::string(kVideo) + "/Close"));
    Seconds(0.6);
    EXPECT_FALSE(IsShown(std::string(kVideo) + "/Skip")) << "a watched video is only closed";
    ASSERT_TRUE(driver_.Tap(std::string(kVideo) + "/Close"));
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[1].event, "completed");
    EXPECT_EQ(heard_[1].network, AdNetwork::AdMob);
    EXPECT_FALSE(IsShown(kVideo));
}

TEST_F(SimulatedAdsTest, FailingAndUnfilledLoadsNeverMakeAnAdReadyAndSayWhy) {
    const std::vector<std::pair<SimulatedFill, std::string>> cases{
        {SimulatedFill::Fail, "(--ads-fail)"},
        {SimulatedFill::NoFill, "(--ads-no-fill)"},
    };
    for (const auto& [fill, reason] : cases) {
        SCOPED_TRACE(reason);
        // The lines are counted per pass, so those of the previous outcome must not be included.
        log_.debug.clear();
        engine::SimulatedAds& ads = Ads(fill);
        ads.LoadRewardedAd(AdNetwork::AdMob, kPlacement);
        // Asking for the placement is also what starts its load, which is why the question alone
        // produces a log line with the reason.
        EXPECT_FALSE(ads.IsPlacementReady("VessaBanner"));
        Seconds(2);
        ads.LoadRewardedAd(AdNetwork::AdMob, kPlacement);
        EXPECT_FALSE(ads.IsPlacementReady("VessaBanner"));
        Seconds(2);
        EXPECT_FALSE(ads.IsRewardedAdReady(AdNetwork::AdMob, kPlacement));
        EXPECT_FALSE(ads.IsPlacementReady("VessaBanner"));
        // Neither call has anything to show, yet both have to return quietly and leave the screen
        // empty.
        ads.ShowRewardedAd(AdNetwork::AdMob, kPlacement);
        ads.ShowBanner(engine::BannerPosition::Top, engine::BannerSize::SmartBanner);
        Frames(1);
        EXPECT_FALSE(IsShown(kVideo));
        EXPECT_FALSE(IsShown("Ads/AdMob Banner"));
        const auto lines = std::count_if(
            log_.debug.begin(), log_.debug.end(),
            [&reason](const std::string& line) { return line.find(reason) != std::string::npos; });
        // Both rewarded loads, the banner placement's loads and the banner.
        EXPECT_GE(lines, 4);
        ads_.reset();
        Engine().SetAdvertising(nullptr);
        Engine().SetVessaBanners(nullptr);
    }
}

TEST_F(SimulatedAdsTest, TheVideoStaysAboveANewSceneAndTakesItsTapsFirst) {
    Ads();
    ShowVideo(AdNetwork::Vessa);
    ASSERT_TRUE(Engine().LoadSceneNow("Tap Catcher"));
    int sceneTaps = 0;
    Engine().Find("Catcher")->GetComponent<engine::Button>()->clicked.AddListener(
        [&sceneTaps] { ++sceneTaps; });
    // Later children of the root are drawn on top, so the ads must be the last child even after a
    // new scene has been loaded.
    engine::GameObject& root = Engine().SceneRoot();
    EXPECT_EQ(root.GetChild(root.ChildCount() - 1)->name(), "Ads");

    // The point lies on the scene's catcher button, as the last tap of this test proves. While the
    // video is up the same tap neither reaches the button nor closes the video.
    driver_.TouchAt(720, 1280);
    EXPECT_EQ(sceneTaps, 0);
    EXPECT_TRUE(IsShown(kVideo));
    ASSERT_TRUE(driver_.Tap(std::string(kVideo) + "/Skip"));
    EXPECT_EQ(sceneTaps, 0);
    ASSERT_EQ(heard_.size(), 1u);
    // With the video gone the scene has its taps back.
    driver_.TouchAt(720, 1280);
    EXPECT_EQ(sceneTaps, 1);
}

TEST_F(SimulatedAdsTest, TheSecondNetworksBannerLoadsByItselfHidesAndIsDestroyed) {
    engine::SimulatedAds& ads = Ads();
    EXPECT_FALSE(ads.IsPlacementReady("VessaBanner"));
    // The banner isn't loaded yet, so this call shows nothing; after the load time the same call
    // puts it on screen.
    ads.ShowBanner("VessaBanner");
    EXPECT_FALSE(ads.IsBannerLoaded());
    Seconds(1.6);
    ads.ShowBanner("VessaBanner");
    EXPECT_TRUE(IsShown("Ads/Vessa Banner"));
    // With false the banner is only hidden and stays loaded, so it can be shown again at once.
    // With true, further down, it is destroyed and no longer counts as loaded.
    ads.HideBanner(false);
    EXPECT_FALSE(IsShown("Ads/Vessa Banner"));
    EXPECT_TRUE(ads.IsBannerLoaded());
    ads.ShowBanner("VessaBanner");
    EXPECT_TRUE(IsShown("Ads/Vessa Banner"));
    ads.HideBanner(true);
    // Gives the destruction a frame to take effect before the object is looked up.
    Frames(1);
    EXPECT_FALSE(IsShown("Ads/Vessa Banner"));
    EXPECT_FALSE(ads.IsBannerLoaded());
}

TEST_F(SimulatedAdsTest, RemovedAdsTakeTheDefaultBannerDownAndKeepItDownUntilReset) {
    engine::SimulatedAds& ads = Ads();
    // Unlike the second network's banner, this one appears at once, with no load time to wait for.
    ads.ShowBanner(engine::BannerPosition::Top, engine::BannerSize::SmartBanner);
    EXPECT_TRUE(IsShown("Ads/AdMob Banner"));
    ads.RemoveAds(false);
    Frames(1);
    EXPECT_TRUE(ads.AdsRemoved());
    EXPECT_FALSE(IsShown("Ads/AdMob Banner"));
    // While ads are removed, a request for the banner is ignored; after the reset the same request
    // works again.
    ads.ShowBanner(engine::BannerPosition::Top, engine::BannerSize::SmartBanner);
    EXPECT_FALSE(IsShown("Ads/AdMob Banner"));
    ads.ResetRemoveAds();
    ads.ShowBanner(engine::BannerPosition::Top, engine::BannerSize::SmartBanner);
    EXPECT_TRUE(IsShown("Ads/AdMob Banner"));
}

}  // namespace
