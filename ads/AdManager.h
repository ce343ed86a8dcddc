#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/services/Advertising.h"

namespace zintra {

// Decides when the ad networks show ads: a banner in the adults mode once the
// map has applied its mode a few times in this process, a rewarded video when
// the launcher asks for one, no ads in the kids mode. A single instance kept
// across scene loads.
class AdManager : public engine::Component {
public:
    static inline AdManager* instance = nullptr;

    engine::Handle<engine::GameObject> editorDummyAds;
    engine::Handle<engine::GameObject> lastChallengeWindow;
    std::string bannerPlacement = "VessaBanner";
    // When set, the next HandleAds only clears it.
    bool accoutSwapped = false;
    // Counted HandleAds calls of this process, minus one.
    std::int32_t chaptersPlayed = -1;
    // At most one of the three holds: the state the last of EnableAds,
    // RemoveAds and RemoveAllAds left.
    bool adsRemovedAll = false;
    bool adsRemoved = false;
    bool adsEnabled = false;

    static void Describe(engine::TypeDescription<AdManager>& d) {
        d.Field("bannerPlacement", &AdManager::bannerPlacement)
            .Field("accoutSwapped", &AdManager::accoutSwapped)
            .Operation("HandleAds", &AdManager::HandleAds)
            .Operation("ShowRewardedAd", &AdManager::ShowRewardedAd)
            .Operation("RemoveAds", &AdManager::RemoveAds)
            .Operation("LogAdSettings", &AdManager::LogAdSettings)
            .Operation("EnableAds", &AdManager::EnableAds)
            .Operation("RemoveAllAds", &AdManager::RemoveAllAds)
            .Operation("ShowBanner", &AdManager::ShowBanner)
            .Operation("ShowVessaBanner", &AdManager::ShowVessaBanner)
            .Operation("DestroyVessaBanner", &AdManager::DestroyVessaBanner)
            .Operation("ShowLastChallenge", &AdManager::ShowLastChallenge)
            .Operation("ShowDummy", &AdManager::ShowDummy)
            .Operation("HandleRewardedAdMob", &AdManager::HandleRewardedAdMob)
            .Operation("HandleRewardedVessa", &AdManager::HandleRewardedVessa);
    }

    // The scheduling step, each time the map applies the game mode.
    void HandleAds();
    // Shows one rewarded video on the network `adsProvider` prefers, falling
    // back to the other. Whether a video is showing: when it is, one of the
    // two handlers runs later; when not, the caller goes on without one.
    bool ShowRewardedAd();
    bool HandleRewardedAdMob();
    bool HandleRewardedVessa();

    void EnableAds();
    // As for the kids mode, and when the application quits.
    void RemoveAds();
    void RemoveAllAds();
    void ShowBanner();
    engine::Sequence ShowVessaBanner();
    void DestroyVessaBanner();
    void LogAdSettings();

    // Opened by a delayed call: only over the menu, and only when it has the window.
    void ShowLastChallenge();
    void ShowDummy();

    void RewardedAdCompletedHandler(engine::AdNetwork network, const std::string& location);
    void RewardedAdSkippedHandler(engine::AdNetwork network, const std::string& location);

    // Up to five checks, a second apart, whether the second network's
    // placement is ready, then the default banner instead. Stops without a
    // banner once ads are no longer enabled. Owned by whoever starts it.
    static engine::Sequence VessaBannerAttempts(std::string placement);

protected:
    // Creation: the first one registers and stays across scene loads, starts
    // the region check when no answer is stored, and takes a stored answer
    // over; a later one destroys its own object.
    void OnCreate() override;
    // Enable and disable: the instance listens to the rewarded-ad events.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ShowPreferred(engine::AdNetwork first, engine::AdNetwork second);

    engine::Advertising::Subscription completed_ = 0;
    engine::Advertising::Subscription skipped_ = 0;
};

}  // namespace zintra
