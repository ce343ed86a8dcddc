#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdsComponents.h"
#include "ads/RecordingAds.h"
#include "core/CoreComponents.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/EngineComponents.h"
#include "platform/services/LocaleRegion.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace adstest {

// Outlive the engine, whose objects reach them until they go.
struct AdsServices {
    engine::MemorySettingsStore store;
    RecordingAds ads;
    engine::LocaleRegion region{engine::RegionAnswer::NotInEEA};
};

// The fixture menu of tests/fixtures/ads (a canvas with the three ad
// windows) over recorded ad services, with the remote variables a normal
// deployment answers and a fresh process's ad state.
class AdsFixture : protected AdsServices, public testsupport::EngineFixture {
protected:
    AdsFixture() : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "ads"}) {
        engine::RegisterEngineComponents();
        zintra::RegisterCoreComponents();
        zintra::RegisterAdsComponents();
        Engine().SetSettings(&store);
        Engine().SetAdvertising(&ads);
        Engine().SetVessaBanners(&ads);
        Engine().SetPrivacy(&region);
        using zintra::Welkap;
        Welkap::adsProvider = "Vessa";
        Welkap::adsBanner = "Vessa";
        Welkap::showBannerAds = true;
        Welkap::adsInterval = 3;
        Welkap::adsReady = false;
        Welkap::showAds = false;
        Welkap::lastChallenge = false;
        Welkap::isEEA = "unknown";
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }
    ~AdsFixture() override { engine_.reset(); }

    zintra::ZintraInfo* Player(const std::string& mode = "adults") {
        auto* player = Create<zintra::ZintraInfo>("ZintraInfo");
        player->gameMode = mode;
        return player;
    }

    // The scheduler as the menu creates it, after `configure` set its scene values.
    zintra::AdManager* Manager(const std::function<void(zintra::AdManager&)>& configure = {}) {
        return Create<zintra::AdManager>("AdManager", configure);
    }

    // HandleAds as often as the menu would have applied the game mode.
    void HandleAds(int times) {
        for (int i = 0; i < times; ++i) {
            zintra::AdManager::instance->HandleAds();
        }
    }

    bool IsShown(const std::string& path) const { return engine_->Find(path) != nullptr; }

    template <class T>
    T* Create(const std::string& name, const std::function<void(T&)>& configure = {}) {
        engine::GameObject* object = Engine().CreateObject(name);
        object->SetActive(false);
        T* component = object->template AddComponent<T>();
        if (configure) {
            configure(*component);
        }
        object->SetActive(true);
        return component;
    }
};

}  // namespace adstest
