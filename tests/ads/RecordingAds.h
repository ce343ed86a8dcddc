/*
 * Replaces the ad services in tests by writing the requests made of it as text, in call order,
 * into one list shared by both interfaces. Information flows the other way through the public
 * fields, which a test sets and the ad code reads back as readiness or removal. No video ends by
 * itself here: a test raises the completed or skipped event after the show request. Tests compare
 * the texts literally, so a change of wording here breaks them.
 */
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/services/Advertising.h"
#include "platform/services/VessaBanners.h"

namespace adstest {

// Both ad interfaces as a record of the calls made, with the readiness a
// test sets and the events it raises.
class RecordingAds : public engine::Advertising, public engine::VessaBanners {
public:
    // Entries look like "Show Vessa Default": action, network, placement. Readiness queries are
    // not listed.
    std::vector<std::string> calls;
    std::set<engine::AdNetwork> readyRewarded;
    bool vessaPlacementReady = false;
    // Game time of each readiness check of a banner placement.
    std::vector<double> placementChecks;
    bool vessaBannerLoaded = false;
    bool removed = false;

    // Compares whole entries, so "ShowBanner" does not count a "ShowBanner" entry that also names
    // a network and placement.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool Called(const std::string& call) const { return Count(call) > 0; }
    // Raises the event whether or not a video was shown before, so a test has to keep that order
    // itself.
    void Complete(engine::AdNetwork network) {
        RaiseRewardedAdCompleted(network, kDefaultPlacement);
    }
    void Skip(engine::AdNetwork network) { RaiseRewardedAdSkipped(network, kDefaultPlacement); }

    // Readiness is kept per network; the placement makes no difference.
    bool IsRewardedAdReady(engine::AdNetwork network, const std::string&) override {
        return readyRewarded.count(network) > 0;
    }
    // Loading is merely noted. A network becomes ready when the test puts it into readyRewarded.
    void LoadRewardedAd(engine::AdNetwork network, const std::string& placement) override {
        calls.push_back("Load " + Name(network) + " " + placement);
    }
    void ShowRewardedAd(engine::AdNetwork network, const std::string& placement) override {
        calls.push_back("Show " + Name(network) + " " + placement);
        // A shown video is used up, so a second request finds the network unready until the test
        // adds it again.
        readyRewarded.erase(network);
    }
    void ShowBanner(engine::BannerPosition, engine::BannerSize) override {
        calls.push_back("ShowBanner");
    }
    void ShowBanner(engine::AdNetwork network, const std::string& placement, engine::BannerPosition,
                    engine::BannerSize) override {
        calls.push_back("ShowBanner " + Name(network) + " " + placement);
    }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void DestroyBanner(engine::AdNetwork network, const std::string& placement) override {
        calls.push_back("DestroyBanner " + Name(network) + " " + placement);
    }
    bool AdsRemoved() const override { return removed; }
    void ResetRemoveAds() override {
        removed = false;
        calls.push_back("ResetRemoveAds");
    }
    void RemoveAds(bool revokeConsent) override {
        removed = true;
        calls.push_back(revokeConsent ? "RemoveAds revoking" : "RemoveAds");
    }

    bool IsPlacementReady(const std::string&) override {
        // The time stamps let a test check when and how often a placement is polled.
        placementChecks.push_back(engine::Time::GameTime());
        return vessaPlacementReady;
    }
    void SetBannerPosition(engine::VessaBannerPosition) override {
        calls.push_back("Vessa SetBannerPosition");
    }
    void ShowBanner(const std::string& placement) override {
        vessaBannerLoaded = true;
        calls.push_back("Vessa ShowBanner " + placement);
    }
    bool IsBannerLoaded() const override { return vessaBannerLoaded; }
    void HideBanner(bool destroy) override {
        // A banner hidden without being destroyed still counts as loaded; destroying it clears the
        // flag.
        vessaBannerLoaded = vessaBannerLoaded && !destroy;
        calls.push_back(destroy ? "Vessa HideBanner destroying" : "Vessa HideBanner");
    }

private:
    static std::string Name(engine::AdNetwork network) {
        return std::string(engine::AdNetworkName(network));
    }
};

}  // namespace adstest
