#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/services/Advertising.h"
#include "platform/services/SimulatedAdViews.h"
#include "platform/services/VessaBanners.h"

namespace engine {

// How the simulated networks answer a load.
enum class SimulatedFill {
    Fill,    // an ad is ready after the load time
    Fail,    // every load fails at once; nothing is ever ready
    NoFill,  // loads finish after the load time without an ad
};

struct SimulatedAdsOptions {
    SimulatedFill fill = SimulatedFill::Fill;
    // Real seconds, on the engine's clock, from a load to its outcome.
    double loadSeconds = 1.5;
    // Real seconds of a video before it can be closed with its reward.
    double videoSeconds = 5;
};

// The desktop's two ad networks, a full backend that headless runs use too.
// A rewarded video is a window over the whole screen with a countdown: Skip
// (at once) raises the skipped event, Close (at the end) the completed one. A
// banner is a strip over the top of the screen. The second network's banner
// placements load by themselves from the first time they are asked about.
class SimulatedAds : public Advertising, public VessaBanners {
public:
    explicit SimulatedAds(SimulatedAdsOptions options = {});
    ~SimulatedAds() override;
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    bool IsRewardedAdReady(AdNetwork network, const std::string& placement) override;
    void LoadRewardedAd(AdNetwork network, const std::string& placement) override;
    void ShowRewardedAd(AdNetwork network, const std::string& placement) override;
    void ShowBanner(BannerPosition position, BannerSize size) override;
    void ShowBanner(AdNetwork network, const std::string& placement, BannerPosition position,
                    BannerSize size) override;
    void DestroyBanner() override;
    void DestroyBanner(AdNetwork network, const std::string& placement) override;
    bool AdsRemoved() const override { return removed_; }
    void ResetRemoveAds() override;
    void RemoveAds(bool revokeConsent) override;
    void Poll() override;
    void PlanWake(WakePlan& plan) const override;

    bool IsPlacementReady(const std::string& placement) override;
    void SetBannerPosition(VessaBannerPosition position) override;
    void ShowBanner(const std::string& placement) override;
    bool IsBannerLoaded() const override;
    void HideBanner(bool destroy) override;

private:
    // One ad being fetched or held.
    struct Slot {
        enum class State { Empty, Loading, Ready } state = State::Empty;
        double outcomeAt = 0;
    };
    struct Playing {
        AdNetwork network;
        std::string placement;
        double endsAt;
        RewardedVideoView view;
        Handle<GameObject> window;
    };

    void StartLoad(Slot& slot, const std::string& what);
    void Settle(Slot& slot, const std::string& what) const;
    void FinishVideo(bool completed);
    void UpdateCountdown();
    GameObject& Root();
    void ShowStrip(AdNetwork network);
    void DestroyStrip(AdNetwork network);

    SimulatedAdsOptions options_;
    std::map<std::pair<AdNetwork, std::string>, Slot> rewarded_;
    std::map<std::string, Slot> vessaPlacements_;
    std::optional<Playing> playing_;
    std::map<AdNetwork, Handle<GameObject>> strips_;
    Handle<GameObject> root_;
    bool removed_ = false;
};

}  // namespace engine
