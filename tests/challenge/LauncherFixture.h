#pragma once

#include <filesystem>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdsComponents.h"
#include "ads/RecordingAds.h"
#include "challenge/ChallengeComponents.h"
#include "challenge/ChallengeLoader.h"
#include "challenge/Challenger.h"
#include "core/CoreComponents.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineComponents.h"
#include "platform/Input.h"
#include "platform/services/LocaleRegion.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

namespace launchertest {

// Outlive the engine, whose objects reach them until they go.
struct LauncherServices {
    engine::MemorySettingsStore store;
    adstest::RecordingAds ads;
    engine::LocaleRegion region{engine::RegionAnswer::NotInEEA};
};

// The fixture menu of tests/fixtures/launcher: the map content at height 5200,
// the map's two buttons and caption, and the challenge pop-up with its three
// panels and stars. The player record and the ad scheduler live across loads;
// the scheduler is past its start threshold, with an interval of 3.
class LauncherFixture : protected LauncherServices, public testsupport::EngineFixture {
protected:
    LauncherFixture() : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "launcher"}) {
        engine::RegisterEngineComponents();
        zintra::RegisterCoreComponents();
        zintra::RegisterAdsComponents();
        zintra::RegisterChallengeComponents();
        engine::ComponentRegistry::Instance().Register<zintra::Challenger>("Challenger");
        Engine().SetSettings(&store);
        Engine().SetAdvertising(&ads);
        Engine().SetVessaBanners(&ads);
        Engine().SetPrivacy(&region);
        using zintra::Welkap;
        Welkap::adsProvider = "Vessa";
        Welkap::adsInterval = 3;
        Welkap::adsReady = false;
        Welkap::lastChallenge = false;
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
        Create<zintra::ZintraInfo>("ZintraInfo");
        Create<zintra::AdManager>("AdManager");
        for (int i = 0; i < 4; ++i) {
            zintra::AdManager::instance->HandleAds();
        }
    }
    ~LauncherFixture() override {
        engine::Input::Reset();
        engine_.reset();
    }

    template <class T>
    T* Create(const std::string& name) {
        engine::GameObject* object = Engine().CreateObject(name);
        object->SetActive(false);
        T* component = object->template AddComponent<T>();
        object->SetActive(true);
        return component;
    }

    zintra::ZintraInfo& Player() { return *zintra::ZintraInfo::instance; }

    // A node on the map content, as the map builder leaves it. It stays
    // inactive, so only its fields take part.
    zintra::Challenger& Node(const std::string& name, bool unlocked = true,
                             const std::string& challengeTemplate = "STAR_77") {
        engine::GameObject* content =
            Engine().Find("Canvas/Panel Main/Scroll View/Viewport/Content");
        engine::GameObject* object =
            Engine().CreateObject(name, content != nullptr ? content : &Engine().SceneRoot());
        object->SetActive(false);
        auto* node = object->AddComponent<zintra::Challenger>();
        node->unlocked = unlocked;
        node->loadChallenge = challengeTemplate;
        return *node;
    }

    zintra::ChallengeLoader& PopUp() {
        engine::GameObject* container =
            Engine().SceneRoot().FindDescendant("Canvas/Challenge Container");
        return *container->GetComponent<zintra::ChallengeLoader>();
    }

    // The node's button as a finger presses it: one touch on the glass, the
    // node selected, then the pop-up's opening.
    void Tap(zintra::Challenger& node) {
        engine::Input::PointerDown(7, {1, 1});
        Frames(1);
        engine::EventSystem::Current()->SetSelected(&node.gameObject());
        PopUp().LoadChallenge();
        engine::Input::PointerUp(7, {1, 1});
        Frames(1);
    }

    bool IsActive(const std::string& path) { return Engine().Find(path) != nullptr; }
};

}  // namespace launchertest
