/*
 * Carries out the actions of a panel that works the ads by hand. Switching ads on or off goes
 * through the AdManager instance, so its state flags follow, while the rewarded-video actions call
 * the advertising service directly and leave those flags alone. Welkap::showAds is shared with the
 * scheduler: ToggleAds flips it and EnableAds sets it.
 */
#include "ads/DebugShowAd.h"

#include <string>

#include "ads/AdManager.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/Advertising.h"
#include "platform/services/VessaBanners.h"

namespace zintra {
namespace {

using engine::AdNetwork;
constexpr const char* kPlacement = engine::Advertising::kDefaultPlacement;

engine::Advertising& Ads() {
    return engine::Engine::Current().advertising();
}

engine::VessaBanners& Vessa() {
    return engine::Engine::Current().vessaBanners();
}

std::string GameMode() {
    return ZintraInfo::instance != nullptr ? ZintraInfo::instance->gameMode : std::string();
}

// The scheduler the panel drives; null, with an error line, without one.
AdManager* Scheduler() {
    if (AdManager::instance == nullptr) {
        engine::Log::Error("No AdManager: the ad panel has nothing to drive");
    }
    return AdManager::instance;
}

void HideAndDestroyVessaBanner() {
    if (Vessa().IsBannerLoaded()) {
        Vessa().HideBanner(true);
    }
}

}  // namespace

void DebugShowAd::ToggleAds() {
    // Looked up before the flip, so that without a scheduler showAds keeps its value.
    AdManager* scheduler = Scheduler();
    if (scheduler == nullptr) {
        return;
    }
    Welkap::showAds = !Welkap::showAds;
    scheduler->LogAdSettings();
    if (Welkap::showAds) {
        ShowAds();
    } else {
        HideAds();
    }
    scheduler->LogAdSettings();
}

// Only "kids" is refused; an empty mode, as without a ZintraInfo, still reaches EnableAds.
void DebugShowAd::ShowAds() {
    if (GameMode() == "kids") {
        return;
    }
    if (AdManager* scheduler = Scheduler()) {
        scheduler->EnableAds();
    }
}

void DebugShowAd::HideAds() {
    if (AdManager* scheduler = Scheduler()) {
        scheduler->RemoveAllAds();
    }
    // Outside the check, so the default banner is destroyed even when there is no scheduler.
    Ads().DestroyBanner();
}

void DebugShowAd::LoadAdMobRewardedAd() {
    Ads().LoadRewardedAd(AdNetwork::AdMob, kPlacement);
    engine::Log::Debug(std::string("AdPlacement: ") + kPlacement);
}

void DebugShowAd::ShowAdMobRewardedAd() {
    engine::Log::Debug(std::string("Attempt to Show: ") + kPlacement);
    // Neither asks whether a video is ready nor falls back to the other network, unlike
    // AdManager::ShowRewardedAd.
    Ads().ShowRewardedAd(AdNetwork::AdMob, kPlacement);
}

void DebugShowAd::LoadVessaRewardedAd() {
    engine::Log::Debug(std::string("Attempt to Load: ") + kPlacement);
    Ads().LoadRewardedAd(AdNetwork::Vessa, kPlacement);
}

void DebugShowAd::ShowVessaRewardedAd() {
    engine::Log::Debug(std::string("Attempt to Show: ") + kPlacement);
    Ads().ShowRewardedAd(AdNetwork::Vessa, kPlacement);
}

void DebugShowAd::LoadAdMobBannerAd() {
    engine::Log::Debug("Attempt to Load: AdMob");
    Ads().ShowBanner(AdNetwork::AdMob, kPlacement, engine::BannerPosition::Top,
                     engine::BannerSize::SmartBanner);
}

void DebugShowAd::DestroyAdMobBannerAd() {
    engine::Log::Debug("Attempt to Destroy: AdMob");
    Ads().DestroyBanner(AdNetwork::AdMob, kPlacement);
}

void DebugShowAd::LoadVessaBannerAd() {
    engine::Log::Debug("Attempt to Load Vessa Banner Ad");
    // The fallback name merely fills the parameter: without a scheduler, or with its ads disabled,
    // the sequence ends at its first check.
    const AdManager* scheduler = AdManager::instance;
    // Started on this panel, so the panel owns the sequence and not the scheduler.
    StartSequence(
        AdManager::VessaBannerAttempts(scheduler ? scheduler->bannerPlacement : "VessaBanner"));
}

void DebugShowAd::DestroyVessaBannerAd() {
    engine::Log::Debug("Attempt to Destroy Vessa Banner Ad");
    HideAndDestroyVessaBanner();
}

void DebugShowAd::OnDisable() {
    if (GameMode() != "adults") {
        return;
    }
    // Goes by the configured banner network, not by which of the panel's actions ran last.
    if (Welkap::adsBanner == "AdMob") {
        Ads().DestroyBanner();
    } else if (Welkap::adsBanner == "Vessa") {
        Vessa().HideBanner(true);
    }
}

}  // namespace zintra
