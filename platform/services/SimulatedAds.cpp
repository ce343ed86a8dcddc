/*
 * Simulates ad loading, rewarded videos and banners against the engine's real-time clock. A load
 * puts a slot into Loading with a due time, and Poll later turns it into Ready or back into Empty.
 * Showing a rewarded ad uses up its slot and opens a window whose buttons both end in FinishVideo,
 * which raises the matching event. Banners are strips held by network, not by placement. All views
 * hang under one root that is built on first use, and PlanWake reports the times at which Poll has
 * something to change.
 */
#include "platform/services/SimulatedAds.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {

std::string Describe(AdNetwork network, const std::string& placement) {
    return std::string(AdNetworkName(network)) + " " + placement;
}

}  // namespace

SimulatedAds::SimulatedAds(SimulatedAdsOptions options) : options_(options) {}

SimulatedAds::~SimulatedAds() {
    // The buttons call back into this object: cut them off before it goes.
    if (playing_ && playing_->window.Get() != nullptr) {
        playing_->view.skip->clicked.RemoveAllListeners();
        playing_->view.close->GetComponent<Button>()->clicked.RemoveAllListeners();
    }
    // The engine may already be gone at this point, and its objects with it.
    if (Engine::HasCurrent()) {
        Engine::Current().Destroy(root_.Get());
    }
}

bool SimulatedAds::IsRewardedAdReady(AdNetwork network, const std::string& placement) {
    // Uses find rather than operator[], so asking about an ad adds no slot. Time alone does not
    // make an ad ready: a poll must have settled the load first.
    const auto found = rewarded_.find({network, placement});
    return found != rewarded_.end() && found->second.state == Slot::State::Ready;
}

void SimulatedAds::LoadRewardedAd(AdNetwork network, const std::string& placement) {
    Slot& slot = rewarded_[{network, placement}];
    // A slot that is loading or ready is left as it is, so repeated requests neither restart the
    // wait nor replace a held ad.
    if (slot.state != Slot::State::Empty) {
        return;
    }
    StartLoad(slot, Describe(network, placement) + " rewarded ad");
}

void SimulatedAds::ShowRewardedAd(AdNetwork network, const std::string& placement) {
    if (playing_) {
        Log::Debug("Simulated ads: a video is already showing");
        return;
    }
    if (!IsRewardedAdReady(network, placement)) {
        Log::Debug("Simulated ads: no " + Describe(network, placement) + " rewarded ad is ready");
        return;
    }
    // An ad can be shown once; the next video for this placement needs another LoadRewardedAd.
    rewarded_[{network, placement}].state = Slot::State::Empty;
    RewardedVideoView view = BuildRewardedVideo(Root(), AdNetworkName(network));
    view.skip->clicked.AddListener([this] { FinishVideo(false); });
    view.close->GetComponent<Button>()->clicked.AddListener([this] { FinishVideo(true); });
    // With 5 video seconds, a video started at real time 100 ends at 105.
    playing_ = Playing{network, placement, Time::RealTime() + options_.videoSeconds, view,
                       Handle<GameObject>(view.window)};
    // Fills in the text now, so that the window does not appear with an empty countdown before the
    // next poll.
    UpdateCountdown();
    Log::Debug("Simulated ads: showing the " + Describe(network, placement) + " rewarded video");
}

void SimulatedAds::ShowBanner(BannerPosition /*position*/, BannerSize /*size*/) {
    ShowBanner(AdNetwork::AdMob, kDefaultPlacement, BannerPosition::Top, BannerSize::SmartBanner);
}

void SimulatedAds::ShowBanner(AdNetwork network, const std::string& placement,
                              BannerPosition /*position*/, BannerSize /*size*/) {
    if (removed_) {
        Log::Debug("Simulated ads: ads are removed, no " + Describe(network, placement) +
                   " banner");
        return;
    }
    ShowStrip(network);
}

void SimulatedAds::DestroyBanner() {
    DestroyStrip(AdNetwork::AdMob);
}

void SimulatedAds::DestroyBanner(AdNetwork network, const std::string& /*placement*/) {
    DestroyStrip(network);
}

void SimulatedAds::ResetRemoveAds() {
    // Only lets later calls through; a strip destroyed earlier returns with the next ShowBanner.
    removed_ = false;
    Log::Debug("Simulated ads: ads are no longer removed");
}

void SimulatedAds::RemoveAds(bool revokeConsent) {
    removed_ = true;
    DestroyStrip(AdNetwork::AdMob);
    Log::Debug(std::string("Simulated ads: ads removed") +
               (revokeConsent ? ", data-privacy consent revoked" : ""));
}

void SimulatedAds::Poll() {
    for (auto& [key, slot] : rewarded_) {
        Settle(slot, Describe(key.first, key.second) + " rewarded ad");
    }
    for (auto& [placement, slot] : vessaPlacements_) {
        Settle(slot, "Vessa banner " + placement);
    }
    if (playing_ && playing_->window.Get() == nullptr) {
        // Taken down by someone else: no event follows.
        playing_.reset();
    }
    UpdateCountdown();
}

void SimulatedAds::PlanWake(WakePlan& plan) const {
    const auto plan_slot = [&plan](const Slot& slot) {
        if (slot.state == Slot::State::Loading) {
            plan.AtRealTime(slot.outcomeAt);
        }
    };
    for (const auto& [key, slot] : rewarded_) {
        plan_slot(slot);
    }
    for (const auto& [placement, slot] : vessaPlacements_) {
        plan_slot(slot);
    }
    // Once the countdown is over, the window changes only through a tap, so no wake is needed.
    if (playing_ && Time::RealTime() < playing_->endsAt) {
        // The countdown shows whole seconds.
        const double left = playing_->endsAt - Time::RealTime();
        // Wakes when the shown number drops next: with the end at 105 and the time at 102.3, 2.7
        // seconds are left, the text reads 3, and the wake is set for 103, when it becomes 2.
        plan.AtRealTime(playing_->endsAt - std::floor(left));
    }
}

bool SimulatedAds::IsPlacementReady(const std::string& placement) {
    Slot& slot = vessaPlacements_[placement];
    // Asking is what starts the load. After a failed or empty load the slot is Empty again, so the
    // next question tries once more.
    if (slot.state == Slot::State::Empty) {
        StartLoad(slot, "Vessa banner " + placement);
    }
    return slot.state == Slot::State::Ready;
}

void SimulatedAds::SetBannerPosition(VessaBannerPosition /*position*/) {
    // The strip has one place: across the top.
}

void SimulatedAds::ShowBanner(const std::string& placement) {
    // The first call for a placement therefore shows nothing: it starts the load, and the caller
    // has to call again once a poll has made it ready.
    if (!IsPlacementReady(placement)) {
        Log::Debug("Simulated ads: the Vessa banner " + placement + " is not ready");
        return;
    }
    ShowStrip(AdNetwork::Vessa);
}

bool SimulatedAds::IsBannerLoaded() const {
    const auto found = strips_.find(AdNetwork::Vessa);
    // A hidden strip still counts as loaded, because its object lives on.
    return found != strips_.end() && found->second.Get() != nullptr;
}

void SimulatedAds::HideBanner(bool destroy) {
    if (destroy) {
        DestroyStrip(AdNetwork::Vessa);
    } else if (IsBannerLoaded()) {
        // The strip stays in the map, and ShowStrip can switch it on again without building a new
        // one.
        strips_[AdNetwork::Vessa].Get()->SetActive(false);
    }
}

void SimulatedAds::StartLoad(Slot& slot, const std::string& what) {
    // The slot stays Empty on this path, so no outcome is awaited and a new attempt is possible at
    // once.
    if (options_.fill == SimulatedFill::Fail) {
        Log::Debug("Simulated ads: loading the " + what + " failed (--ads-fail)");
        return;
    }
    slot.state = Slot::State::Loading;
    slot.outcomeAt = Time::RealTime() + options_.loadSeconds;
}

void SimulatedAds::Settle(Slot& slot, const std::string& what) const {
    // A load begun at 10 with a wait of 1.5 seconds settles in the first poll at or after 11.5.
    if (slot.state != Slot::State::Loading || Time::RealTime() < slot.outcomeAt) {
        return;
    }
    if (options_.fill == SimulatedFill::NoFill) {
        slot.state = Slot::State::Empty;
        Log::Debug("Simulated ads: the " + what + " loaded without an ad (--ads-no-fill)");
        return;
    }
    slot.state = Slot::State::Ready;
    Log::Debug("Simulated ads: the " + what + " is ready");
}

void SimulatedAds::FinishVideo(bool completed) {
    if (!playing_) {
        return;
    }
    // The state is taken out and cleared before the event goes out, so a listener may show the
    // next video right away without being told that one is already playing. The copy also keeps
    // the network and placement alive for the event.
    const Playing ended = std::move(*playing_);
    playing_.reset();
    Engine::Current().Destroy(ended.window.Get());
    Log::Debug("Simulated ads: the " + Describe(ended.network, ended.placement) +
               (completed ? " rewarded video completed" : " rewarded video skipped"));
    if (completed) {
        RaiseRewardedAdCompleted(ended.network, ended.placement);
    } else {
        RaiseRewardedAdSkipped(ended.network, ended.placement);
    }
}

void SimulatedAds::UpdateCountdown() {
    if (!playing_ || playing_->window.Get() == nullptr) {
        return;
    }
    const double left = playing_->endsAt - Time::RealTime();
    if (left > 0) {
        // Rounding up keeps the text from reading 0 while time is left: 0.2 seconds still shows as
        // 1.
        playing_->view.countdown->text =
            "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
        return;
    }
    // A video watched to its end can only be closed, never skipped.
    playing_->view.countdown->text = "Reward earned";
    playing_->view.skip->gameObject().SetActive(false);
    playing_->view.close->SetActive(true);
}

GameObject& SimulatedAds::Root() {
    // Also true when the root was destroyed from elsewhere, in which case a new one is built.
    if (root_.Get() == nullptr) {
        root_ = Handle<GameObject>(BuildAdsRoot());
    }
    return *root_.Get();
}

void SimulatedAds::ShowStrip(AdNetwork network) {
    const std::string name(AdNetworkName(network));
    // Banners have no loading delay here: the fill setting decides at once whether a strip
    // appears.
    if (options_.fill != SimulatedFill::Fill) {
        Log::Debug("Simulated ads: the " + name + " banner did not load" +
                   (options_.fill == SimulatedFill::Fail ? " (--ads-fail)" : " (--ads-no-fill)"));
        return;
    }
    Handle<GameObject>& strip = strips_[network];
    // A strip that exists, hidden or not, is used again, so each network has at most one.
    if (GameObject* shown = strip.Get()) {
        shown->SetActive(true);
        return;
    }
    strip = Handle<GameObject>(BuildBannerStrip(Root(), name));
    Log::Debug("Simulated ads: showing the " + name + " banner");
}

void SimulatedAds::DestroyStrip(AdNetwork network) {
    const auto found = strips_.find(network);
    if (found == strips_.end()) {
        return;
    }
    Engine::Current().Destroy(found->second.Get());
    // Erasing the entry makes the next ShowStrip build a new strip.
    strips_.erase(found);
}

}  // namespace engine
