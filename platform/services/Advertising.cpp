/*
 * Keeps listeners for the outcome of rewarded ads and calls those registered for the outcome
 * raised. Both outcomes share one listener table and one counter, so a subscription number alone
 * is enough to unsubscribe.
 */
#include "platform/services/Advertising.h"

#include <vector>

namespace engine {

Advertising::Subscription Advertising::SubscribeRewardedAdCompleted(RewardedAdListener listener) {
    return Subscribe(Kind::Completed, std::move(listener));
}

Advertising::Subscription Advertising::SubscribeRewardedAdSkipped(RewardedAdListener listener) {
    return Subscribe(Kind::Skipped, std::move(listener));
}

void Advertising::Unsubscribe(Subscription subscription) {
    listeners_.erase(subscription);
}

void Advertising::RaiseRewardedAdCompleted(AdNetwork network, const std::string& location) const {
    Raise(Kind::Completed, network, location);
}

void Advertising::RaiseRewardedAdSkipped(AdNetwork network, const std::string& location) const {
    Raise(Kind::Skipped, network, location);
}

Advertising::Subscription Advertising::Subscribe(Kind kind, RewardedAdListener listener) {
    const Subscription id = nextSubscription_++;
    listeners_.emplace(id, Listener{kind, std::move(listener)});
    return id;
}

void Advertising::Raise(Kind kind, AdNetwork network, const std::string& location) const {
    // A listener may unsubscribe or subscribe: walk a copy.
    std::vector<RewardedAdListener> calls;
    for (const auto& [id, listener] : listeners_) {
        if (listener.kind == kind) {
            calls.push_back(listener.call);
        }
    }
    // Working from the copy, a listener removed during this round is still called if its turn has
    // not come, and one added during it first hears the next raise. Whatever a listener captures
    // must therefore outlive the round.
    for (const auto& call : calls) {
        call(network, location);
    }
}

}  // namespace engine
