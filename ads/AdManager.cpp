/*
 * Schedules the banner and the rewarded videos of two ad networks around one registered instance.
 * HandleAds counts its calls and, past a threshold, goes to EnableAds or RemoveAds by game mode;
 * EnableAds then requests videos and starts a banner. ShowRewardedAd picks a network with a ready
 * video, and the outcome returns through the two handlers subscribed in OnEnable. State is shared
 * with other ad code through the Welkap statics and the stored settings. OnCreate has to run
 * before OnEnable, because subscribing is left to the registered instance.
 */
#include "ads/AdManager.h"

#include "ads/AdWindows.h"
#include "ads/RegionCheckEEA.h"
#include "core/OwedChallengeRecord.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/VessaBanners.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

using engine::AdNetwork;
constexpr const char* kPlacement = engine::Advertising::kDefaultPlacement;
// Failed checks of the second network's banner before the default banner.
constexpr int kVessaBannerChecks = 5;

engine::Engine& Engine() {
    return engine::Engine::Current();
}

engine::Advertising& Ads() {
    return Engine().advertising();
}

engine::VessaBanners& Vessa() {
    return Engine().vessaBanners();
}

// Empty without a ZintraInfo, which matches neither "kids" nor "adults", so HandleAds then
// switches nothing.
std::string GameMode() {
    return ZintraInfo::instance != nullptr ? ZintraInfo::instance->gameMode : std::string();
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

// Skips a network whose video is ready, so repeated calls do not request it again.
void LoadMissingRewardedAds() {
    for (const AdNetwork network : {AdNetwork::AdMob, AdNetwork::Vessa}) {
        if (!Ads().IsRewardedAdReady(network, kPlacement)) {
            engine::Log::Debug(std::string("Attempt to Load: ") + kPlacement);
            Ads().LoadRewardedAd(network, kPlacement);
        }
    }
}

void ShowDefaultBanner() {
    Ads().ShowBanner(engine::BannerPosition::Top, engine::BannerSize::SmartBanner);
}

// Asked through the static instance because the banner sequence is static and has no object of its
// own. A destroyed manager reads as disabled, since OnDestroy clears the instance.
bool AdsStillEnabled() {
    return AdManager::instance != nullptr && AdManager::instance->adsEnabled;
}

}  // namespace

void AdManager::OnCreate() {
    // The duplicate returns before touching any shared state. As instance still names the first
    // one, the duplicate's OnEnable, OnDisable and OnDestroy do nothing either.
    if (instance != nullptr && instance != this) {
        engine::Log::Debug("Selfdestruct AdManager...");
        Engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    Engine().KeepAlive(&gameObject());
    engine::Log::Debug("AdManager Active...");

    engine::SettingsStore& settings = Engine().settings();
    const std::string stored = settings.Has("_isEEA") ? settings.GetString("_isEEA") : "";
    // A stored "unknown" fails this test just as a missing key does, so the region is asked for
    // again.
    if (stored == "true" || stored == "false") {
        // An answer of an earlier process holds for this one too.
        Welkap::isEEA = stored;
    } else {
        RegionCheckEEA::CheckEEA();
    }
    chaptersPlayed = -1;
}

void AdManager::OnEnable() {
    if (instance != this) {
        return;
    }
    // The callbacks hold a handle instead of this, because an event may arrive after the component
    // is gone; Get then gives null and the event is dropped.
    const engine::Handle<AdManager> self(this);
    completed_ =
        Ads().SubscribeRewardedAdCompleted([self](AdNetwork network, const std::string& location) {
            if (AdManager* alive = self.Get()) {
                alive->RewardedAdCompletedHandler(network, location);
            }
        });
    skipped_ =
        Ads().SubscribeRewardedAdSkipped([self](AdNetwork network, const std::string& location) {
            if (AdManager* alive = self.Get()) {
                alive->RewardedAdSkippedHandler(network, location);
            }
        });
}

void AdManager::OnDisable() {
    if (instance != this) {
        return;
    }
    // Pairs with OnEnable: without it, disabling and enabling again would leave two subscriptions,
    // and each event would be handled twice.
    Ads().Unsubscribe(completed_);
    Ads().Unsubscribe(skipped_);
}

void AdManager::OnDestroy() {
    // A duplicate being destroyed must not unregister the instance that stays.
    if (instance == this) {
        instance = nullptr;
    }
}

void AdManager::HandleAds() {
    const std::string mode = GameMode();
    // Tested before the account flag and the count, so a call that ends here leaves both untouched
    // for the next one.
    if (Welkap::lastChallenge && mode == "adults") {
        // The delay leaves time for another scene to load, which is why ShowLastChallenge checks
        // the scene again itself.
        Invoke("ShowLastChallenge", 1.0f);
        engine::Log::Debug("lastChallenge is played -> Open Window...");
        return;
    }
    engine::Log::Debug(std::string("accoutSwapped: ") + Flag(accoutSwapped));
    if (accoutSwapped) {
        accoutSwapped = false;
        return;
    }
    ++chaptersPlayed;
    engine::Log::Debug("chaptersPlayed: " + std::to_string(chaptersPlayed));
    // Counting starts at -1, so successive counted calls give 0, 1, 2, 3: the first three return
    // here and the fourth goes on.
    if (chaptersPlayed < 3) {
        return;
    }
    Welkap::adsReady = true;
    Welkap::showAds = true;
    // The state flags keep a repeated call in the same mode from switching again, which in the
    // adults mode would start another banner.
    if (mode == "kids" && !adsRemoved) {
        Welkap::showAds = false;
        RemoveAds();
        engine::Log::Debug("RemoveAds");
    } else if (mode == "adults" && !adsEnabled) {
        EnableAds();
        engine::Log::Debug("EnableAds");
    }
    LogAdSettings();
}

void AdManager::EnableAds() {
    adsRemovedAll = false;
    adsRemoved = false;
    // Has to be set before ShowBanner: the Vessa sequence checks it first and would end without a
    // banner.
    adsEnabled = true;
    engine::Log::Debug("Inside EnableAds");
    Welkap::showAds = true;
    // The service keeps a removed state of its own, which is lifted before the loads and the
    // banner below ask it for ads.
    if (Ads().AdsRemoved()) {
        Ads().ResetRemoveAds();
    }
    LoadMissingRewardedAds();
    ShowBanner();
    engine::Log::Debug("AdManage.EnableAds executed...");
}

void AdManager::RemoveAds() {
    // Also stops a Vessa banner sequence that is still waiting, as it reads this flag before each
    // check.
    adsEnabled = false;
    adsRemovedAll = false;
    adsRemoved = true;
    if (Vessa().IsBannerLoaded()) {
        Vessa().HideBanner(false);
    }
    Ads().RemoveAds(false);
    engine::Log::Debug("AdManage.RemoveAds executed...");
}

// Goes further than RemoveAds: it deletes the stored "_showAd" and calls the service's RemoveAds
// with both values. It leaves adsRemoved false to keep the three state flags exclusive.
void AdManager::RemoveAllAds() {
    adsEnabled = false;
    adsRemovedAll = true;
    adsRemoved = false;
    engine::SettingsStore& settings = Engine().settings();
    if (settings.Has("_showAd")) {
        settings.Delete("_showAd");
    }
    if (Vessa().IsBannerLoaded()) {
        Vessa().HideBanner(false);
    }
    Vessa().HideBanner(false);
    Ads().RemoveAds(false);
    Ads().RemoveAds(true);
    engine::Log::Debug("AdManage.RemoveAllAds executed...");
}

// A network name other than the two below shows nothing. AdMob's banner is requested at once,
// while Vessa's runs as a sequence because its placement may need time to become ready.
void AdManager::ShowBanner() {
    if (!Welkap::showBannerAds) {
        engine::Log::Debug("No Banner Ads -> DB Banner = false");
        return;
    }
    if (Welkap::adsBanner == "AdMob") {
        engine::Log::Debug("Show Admob Banner...");
        ShowDefaultBanner();
    } else if (Welkap::adsBanner == "Vessa") {
        engine::Log::Debug("Attempt to load Vessa Banner...");
        StartSequence(ShowVessaBanner());
    }
}

engine::Sequence AdManager::ShowVessaBanner() {
    return VessaBannerAttempts(bannerPlacement);
}

// The placement is taken by value because the coroutine suspends: a reference could outlive the
// caller's string after the first wait.
engine::Sequence AdManager::VessaBannerAttempts(std::string placement) {
    int attemptCounter = 0;
    while (true) {
        // Repeated every round, since ads may have been switched off during the wait.
        if (!AdsStillEnabled()) {
            engine::Log::Debug("Ads are no longer enabled -> no Vessa Banner");
            co_return;
        }
        if (Vessa().IsPlacementReady("VessaBanner")) {
            engine::Log::Debug("Vessa Banner is ready -> Show Vessa Banner...");
            Vessa().SetBannerPosition(engine::VessaBannerPosition::TopCenter);
            Vessa().ShowBanner(placement);
            co_return;
        }
        ++attemptCounter;
        // Leaves before the wait, so with a limit of 5 the checks fall at about 0, 1, 2, 3 and 4
        // seconds and the default banner follows the fifth failure directly.
        if (attemptCounter >= kVessaBannerChecks) {
            break;
        }
        co_await engine::WaitSeconds{1.0};
    }
    engine::Log::Debug("attemptCounter: " + std::to_string(attemptCounter));
    engine::Log::Debug("Unable to show Vessa Banner -> Attempt to Switch to AdMob");
    ShowDefaultBanner();
}

void AdManager::DestroyVessaBanner() {
    if (Vessa().IsBannerLoaded()) {
        Vessa().HideBanner(true);
    }
}

// False covers both an unknown provider name and no ready video; the caller cannot tell them
// apart.
bool AdManager::ShowRewardedAd() {
    if (Welkap::adsProvider == "AdMob") {
        return HandleRewardedAdMob();
    }
    if (Welkap::adsProvider == "Vessa") {
        return HandleRewardedVessa();
    }
    return false;
}

bool AdManager::HandleRewardedAdMob() {
    engine::Log::Debug("Attempt to Show an AdMob Rewarded Ad...");
    return ShowPreferred(AdNetwork::AdMob, AdNetwork::Vessa);
}

bool AdManager::HandleRewardedVessa() {
    engine::Log::Debug("Attempt to Show an Vessa Rewarded Ad...");
    return ShowPreferred(AdNetwork::Vessa, AdNetwork::AdMob);
}

// Tries the networks in order. With AdMob first but not ready and Vessa ready, chosen becomes
// Vessa, and both calls below go to Vessa.
bool AdManager::ShowPreferred(AdNetwork first, AdNetwork second) {
    AdNetwork chosen = first;
    if (!Ads().IsRewardedAdReady(first, kPlacement)) {
        if (!Ads().IsRewardedAdReady(second, kPlacement)) {
            return false;
        }
        chosen = second;
    }
    Ads().ShowRewardedAd(chosen, kPlacement);
    // Requests the next video of the network just used, so that a later call can find one ready.
    Ads().LoadRewardedAd(chosen, kPlacement);
    return true;
}

// The network does not matter to the outcome, so both arguments go unused. The stored
// "_chaptersPlayed" reset here is separate from the chaptersPlayed member, which keeps its count.
// Settings and the owed record are written before the scene change is requested.
void AdManager::RewardedAdCompletedHandler(AdNetwork /*network*/, const std::string& /*location*/) {
    engine::SettingsStore& settings = Engine().settings();
    settings.SetInt("_chaptersPlayed", 0);
    settings.Delete("_showAd");
    engine::Log::Debug("Rewarded ad has completed -> Enter Challenge Scene...");
    AddOwedChallengeRecord();
    Engine().LoadScene("Challenge");
}

// Unlike completion, a skip leaves "_showAd" and "_chaptersPlayed" as they are and stays in the
// current scene.
void AdManager::RewardedAdSkippedHandler(AdNetwork /*network*/, const std::string& /*location*/) {
    LoadMissingRewardedAds();
    OpenCanvasWindow("Skipped Ad Container");
    engine::Log::Debug("Rewarded ad was skipped -> Show SKIP Message...");
}

void AdManager::LogAdSettings() {
    // Reports whether the key exists, not the value stored under it.
    const bool owed = Engine().settings().Has("_showAd");
    engine::Log::Debug("******* INFO ADS *******");
    engine::Log::Debug(std::string("showAds = ") + Flag(Welkap::showAds));
    engine::Log::Debug(std::string("_showAd = ") + Flag(owed));
    engine::Log::Debug(std::string("Welkap.allowTraffic: ") + Flag(Welkap::allowTraffic));
    engine::Log::Debug("Welkap.adsInterval: " + std::to_string(Welkap::adsInterval));
    engine::Log::Debug("Welkap.adsProvider: " + Welkap::adsProvider);
    engine::Log::Debug("Welkap.adsBanner: " + Welkap::adsBanner);
    engine::Log::Debug("******* INFO *******");
}

void AdManager::ShowLastChallenge() {
    const std::string& scene = Engine().LoadedSceneName();
    if (scene != "Menu") {
        engine::Log::Error("Last Chapter window not opened: the loaded scene is " + scene);
        return;
    }
    // The handle changes only when a window was opened; after a failure it keeps its earlier
    // value.
    if (engine::GameObject* window = OpenCanvasWindow("Last Chapter Container")) {
        lastChallengeWindow = engine::Handle<engine::GameObject>(window);
    }
}

void AdManager::ShowDummy() {
    if (engine::GameObject* window = OpenCanvasWindow("Dummy Ad Container")) {
        editorDummyAds = engine::Handle<engine::GameObject>(window);
    }
}

}  // namespace zintra
