#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "core/Welkap.h"
#include "platform/services/LocaleRegion.h"
#include "platform/services/SimulatedAds.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace {

using zintra::Welkap;

// The menu shows; in the accounts window the map is switched four times, each
// switch handing the mode to the scheduler, so that it enables ads; the sixth
// start since the last video is due for one, which is skipped.
constexpr const char* kSkipDueVideo = R"(wait 2
tap Canvas/Button Settings
wait 2
tap Canvas/Settings Panel/Players
wait 1
tap Canvas/Accounts Container/Panel/Mode/Selector
tap Dropdown List/Item 1: Kids
tap Canvas/Accounts Container/Panel/Mode/Selector
tap Dropdown List/Item 0: Adults
tap Canvas/Accounts Container/Panel/Mode/Selector
tap Dropdown List/Item 1: Kids
tap Canvas/Accounts Container/Panel/Mode/Selector
tap Dropdown List/Item 0: Adults
tap Canvas/Accounts Container/Panel/OK
wait 1
tap Canvas/Settings Panel/Fold Area
wait 3
tap Canvas/Panel Main/Scroll View/Viewport/Content/Hare Island/Challenges/Hare Island - Chapter 1
wait 1
tap Canvas/Challenge Container/Window/Unlocked/Play
wait 1
tap Ads/Rewarded Video/Skip
wait 1
)";

// The skipped-ad window closes over the pop-up, still open; the next press of
// play asks for the owed video, which is watched to its end.
constexpr const char* kCompleteOwedVideo = R"(tap Canvas/Skipped Ad Container/Panel/Close
wait 2
tap Canvas/Challenge Container/Window/Unlocked/Play
wait 6
tap Ads/Rewarded Video/Close
frames 3
)";

// Outlive the engine.
struct GameServices {
    engine::MemorySettingsStore store;
    engine::SimulatedAds ads;
    engine::LocaleRegion region{engine::RegionAnswer::InEEA};
};

// The game as `zintra --headless --region eea --script` runs it, with the
// remote variables the statistics client falls back to without a server.
class RewardedVideoScriptTest : protected GameServices, public testsupport::EngineFixture {
protected:
    RewardedVideoScriptTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store);
        Engine().SetAdvertising(&ads);
        Engine().SetVessaBanners(&ads);
        Engine().SetPrivacy(&region);
        Welkap::adsProvider = "Vessa";
        Welkap::adsBanner = "Vessa";
        Welkap::showBannerAds = true;
        Welkap::adsInterval = 6;
        store.SetInt("_chaptersPlayed", 5);
        store.SetString("_Tutorial", "OK");
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }
    ~RewardedVideoScriptTest() override {
        engine_.reset();
        Welkap::adsProvider = saved_.adsProvider;
        Welkap::adsBanner = saved_.adsBanner;
        Welkap::showBannerAds = saved_.showBannerAds;
        Welkap::adsInterval = saved_.adsInterval;
        Welkap::adsReady = false;
        Welkap::showAds = false;
    }

    void Run(const char* text) {
        const zintra::ParsedScript script = zintra::ParseScript(text);
        ASSERT_TRUE(script.ok()) << script.error;
        EXPECT_EQ(zintra::RunScript(Engine(), script), 0);
    }

private:
    struct {
        std::string adsProvider = Welkap::adsProvider;
        std::string adsBanner = Welkap::adsBanner;
        bool showBannerAds = Welkap::showBannerAds;
        std::int32_t adsInterval = Welkap::adsInterval;
    } saved_;
};

TEST_F(RewardedVideoScriptTest, ADueVideoSkippedShowsItsWindowAndCompletedEntersTheChallenge) {
    Run(kSkipDueVideo);
    EXPECT_EQ(store.GetString("_isEEA"), "true");
    EXPECT_TRUE(log_.HasDebug("Start a Rewarded Ad: Welkap.adsInterval..."));
    EXPECT_TRUE(Engine().Find("Canvas/Skipped Ad Container/Panel") != nullptr);
    EXPECT_TRUE(Engine().Find("Ads/Vessa Banner") != nullptr);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
    EXPECT_TRUE(store.Has("_showAd"));

    Run(kCompleteOwedVideo);
    EXPECT_TRUE(log_.HasDebug("Start a Rewarded Ad: _showAd..."));
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    EXPECT_FALSE(store.Has("_showAd"));
    EXPECT_EQ(store.GetInt("_chaptersPlayed"), 0);
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

}  // namespace
