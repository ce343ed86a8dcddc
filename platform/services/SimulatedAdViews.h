#pragma once

#include <string_view>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

// The pictures of the simulated networks, built in code under one engine-owned
// root "Ads" so that scripts and tests reach them by path:
//   Ads/Rewarded Video (Network, Countdown, Skip, Close), Ads/AdMob Banner,
//   Ads/Vessa Banner.

// A full-canvas root, kept across scene loads and above the scene.
GameObject* BuildAdsRoot();

struct RewardedVideoView {
    GameObject* window = nullptr;
    Text* countdown = nullptr;
    Button* skip = nullptr;
    // Inactive until the countdown ends.
    GameObject* close = nullptr;
};

// A screen-filling window that takes every tap while it shows.
RewardedVideoView BuildRewardedVideo(GameObject& root, std::string_view network);

// A strip across the top of the canvas with the network's name and "Ad".
GameObject* BuildBannerStrip(GameObject& root, std::string_view network);

}  // namespace engine
