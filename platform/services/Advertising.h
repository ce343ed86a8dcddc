#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/WakePlan.h"
#include "platform/services/AdNetwork.h"

namespace engine {

enum class BannerPosition { Top };
enum class BannerSize { SmartBanner };

// Rewarded videos and banners on both networks, and the removal of ads. Its
// events are raised on the main thread: during the engine's per-frame poll or
// while the input pass handles a tap.
class Advertising {
public:
    // Placement of every rewarded-ad call that names none of its own.
    static constexpr const char* kDefaultPlacement = "Default";

    // The network that raised the event and the placement of the ad.
    using RewardedAdListener = std::function<void(AdNetwork, const std::string& location)>;
    using Subscription = std::uint64_t;

    virtual ~Advertising() = default;

    Subscription SubscribeRewardedAdCompleted(RewardedAdListener listener);
    Subscription SubscribeRewardedAdSkipped(RewardedAdListener listener);
    // Either kind; an unknown subscription is ignored.
    void Unsubscribe(Subscription subscription);

    virtual bool IsRewardedAdReady(AdNetwork network, const std::string& placement) = 0;
    virtual void LoadRewardedAd(AdNetwork network, const std::string& placement) = 0;
    virtual void ShowRewardedAd(AdNetwork network, const std::string& placement) = 0;

    // The default banner network's banner.
    virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
    virtual void ShowBanner(AdNetwork network, const std::string& placement,
                            BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;
    virtual void DestroyBanner(AdNetwork network, const std::string& placement) = 0;

    virtual bool AdsRemoved() const = 0;
    virtual void ResetRemoveAds() = 0;
    virtual void RemoveAds(bool revokeConsent) = 0;

    // Once a frame, before the first-frame steps.
    virtual void Poll() {}
    // Between frames: when the service next changes without input.
    virtual void PlanWake(WakePlan& /*plan*/) const {}

protected:
    // Listeners subscribed while these run take part from the next event.
    void RaiseRewardedAdCompleted(AdNetwork network, const std::string& location) const;
    void RaiseRewardedAdSkipped(AdNetwork network, const std::string& location) const;

private:
    enum class Kind { Completed, Skipped };
    struct Listener {
        Kind kind;
        RewardedAdListener call;
    };
    Subscription Subscribe(Kind kind, RewardedAdListener listener);
    void Raise(Kind kind, AdNetwork network, const std::string& location) const;

    std::map<Subscription, Listener> listeners_;
    Subscription nextSubscription_ = 1;
};

}  // namespace engine
