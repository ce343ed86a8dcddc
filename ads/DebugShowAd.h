#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// A developer panel whose buttons drive the advertising service directly.
class DebugShowAd : public engine::Component {
public:
    void ToggleAds();
    void ShowAds();
    void HideAds();
    void LoadAdMobRewardedAd();
    void ShowAdMobRewardedAd();
    void LoadVessaRewardedAd();
    void ShowVessaRewardedAd();
    void LoadAdMobBannerAd();
    void DestroyAdMobBannerAd();
    void LoadVessaBannerAd();
    void DestroyVessaBannerAd();
    // Kept for the panel's test buttons; there is no test network here.
    void LoadAdMobRewardedTestAd() {}
    void ShowAdMobRewardedTestAd() {}

    static void Describe(engine::TypeDescription<DebugShowAd>& d) {
        d.Operation("ToggleAds", &DebugShowAd::ToggleAds)
            .Operation("ShowAds", &DebugShowAd::ShowAds)
            .Operation("HideAds", &DebugShowAd::HideAds)
            .Operation("LoadAdMobRewardedAd", &DebugShowAd::LoadAdMobRewardedAd)
            .Operation("ShowAdMobRewardedAd", &DebugShowAd::ShowAdMobRewardedAd)
            .Operation("LoadVessaRewardedAd", &DebugShowAd::LoadVessaRewardedAd)
            .Operation("ShowVessaRewardedAd", &DebugShowAd::ShowVessaRewardedAd)
            .Operation("LoadAdMobBannerAd", &DebugShowAd::LoadAdMobBannerAd)
            .Operation("DestroyAdMobBannerAd", &DebugShowAd::DestroyAdMobBannerAd)
            .Operation("LoadVessaBannerAd", &DebugShowAd::LoadVessaBannerAd)
            .Operation("DestroyVessaBannerAd", &DebugShowAd::DestroyVessaBannerAd)
            .Operation("LoadAdMobRewardedTestAd", &DebugShowAd::LoadAdMobRewardedTestAd)
            .Operation("ShowAdMobRewardedTestAd", &DebugShowAd::ShowAdMobRewardedTestAd);
    }

protected:
    // Disable step: in the adults mode the banner the panel may have shown goes.
    void OnDisable() override;
};

}  // namespace zintra
