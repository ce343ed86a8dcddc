// The menu map's numbering, layout and node evaluation over the shipped size:
// seven adults islands of 30 nodes and three kids islands of 15, 255 nodes
// over ten sections, for a player who has played the first 100 adults nodes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdsComponents.h"
#include "challenge/ChallengeComponents.h"
#include "challenge/Challenger.h"
#include "challenge/HandleMaps.h"
#include "core/CoreComponents.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/EngineComponents.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kAdultsSections = 7;
constexpr int kAdultsNodes = 30;
constexpr int kKidsSections = 3;
constexpr int kKidsNodes = 15;
constexpr int kPlayed = 100;
constexpr int kAllNodes = kAdultsSections * kAdultsNodes + kKidsSections * kKidsNodes;

std::string NodeName(const std::string& section, int chapter) {
    return section + " - Chapter " + std::to_string(chapter);
}

std::string AdultsNodeName(int index) {
    return NodeName("Adults " + std::to_string(index / kAdultsNodes + 1), index % kAdultsNodes + 1);
}

// A node as the menu holds it: two coloured layers, a number, three stars.
void AddNode(engine::Engine& engine, engine::GameObject& parent, const std::string& name) {
    engine::GameObject* node = engine.CreateObject(name, &parent);
    auto* challenger = node->AddComponent<zintra::Challenger>();
    node->AddComponent<engine::Animation>();
    engine::GameObject* outer = engine.CreateObject("Outer", node);
    outer->AddComponent<engine::Image>();
    engine.CreateObject("Inner", outer)->AddComponent<engine::Image>();
    engine.CreateObject("Number", node)->AddComponent<engine::Text>();
    engine::Handle<engine::GameObject>* stars[] = {&challenger->star1, &challenger->star2,
                                                   &challenger->star3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* star = engine.CreateObject("Star " + std::to_string(i + 1), node);
        star->AddComponent<engine::Image>();
        *stars[i] = star;
    }
}

class ShippedSizeMap {
public:
    ShippedSizeMap() : engine_(engine::Engine::Config{{ZINTRA_BUILT_ASSETS}}) {
        engine::RegisterEngineComponents();
        zintra::RegisterCoreComponents();
        zintra::RegisterAdsComponents();
        zintra::RegisterChallengeComponents();
        engine_.SetSettings(&settings_);
        engine_.CreateObject("AdManager")->AddComponent<zintra::AdManager>();
        info_ = engine_.CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        for (int i = 0; i < kPlayed; ++i) {
            info_->activeChallenge = AdultsNodeName(i);
            info_->AddChallengeData();
            info_->SetChallengeStars(i % 4);
        }
        info_->scrollPosition = 0;
        content_ = engine_.CreateObject("Content");
        content_->SetActive(false);
        maps_ = content_->AddComponent<zintra::HandleMaps>();
        AddSections("Adults ", kAdultsSections, kAdultsNodes, maps_->mapsForAdults);
        AddSections("Kids ", kKidsSections, kKidsNodes, maps_->mapsForKids);
        content_->SetActive(true);
    }

    // What a visit of the menu does: both numbering passes, every node of the
    // current mode evaluated as its section is shown, the layout and its save.
    void Lay() {
        maps_->mapsInitialized = 0;
        maps_->AutoNumber(maps_->mapsForAdults, "adults");
        maps_->AutoNumber(maps_->mapsForKids, "kids");
        maps_->ResetMap();
        maps_->ActivateLevels();
    }

    // Every node numbered, the next challenge found and the map laid out.
    bool Reached() const {
        const auto labels = content_->GetComponentsInChildren<engine::Text>();
        const auto nodes = content_->GetComponentsInChildren<zintra::Challenger>();
        int unlocked = 0;
        for (const zintra::Challenger* node : nodes) {
            unlocked += node->IsActiveAndEnabled() && node->unlocked ? 1 : 0;
        }
        return static_cast<int>(labels.size()) == kAllNodes &&
               labels[kAdultsSections * kAdultsNodes - 1]->text == "210" &&
               labels.back()->text == std::to_string(kKidsSections * kKidsNodes) &&
               info_->firstAdultsChallenge == AdultsNodeName(kPlayed) && unlocked == kPlayed &&
               maps_->activeLevels == kAdultsSections;
    }

private:
    void AddSections(const std::string& prefix, int sections, int nodes,
                     std::vector<engine::Handle<engine::GameObject>>& list) {
        for (int s = 1; s <= sections; ++s) {
            engine::GameObject* section =
                engine_.CreateObject(prefix + std::to_string(s), content_);
            engine::GameObject* challenges = engine_.CreateObject("Challenges", section);
            for (int chapter = 1; chapter <= nodes; ++chapter) {
                AddNode(engine_, *challenges, NodeName(section->name(), chapter));
            }
            list.emplace_back(section);
        }
    }

    engine::MemorySettingsStore settings_;
    engine::Engine engine_;
    zintra::ZintraInfo* info_ = nullptr;
    engine::GameObject* content_ = nullptr;
    zintra::HandleMaps* maps_ = nullptr;
};

void BM_MapNumberingLayoutAndEvaluation(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    {
        ShippedSizeMap map;
        for (auto _ : state) {
            map.Lay();
        }
        if (!map.Reached()) {
            state.SkipWithError("the map was not numbered, evaluated and laid out");
        }
    }
    engine::Log::SetSink({});
}
BENCHMARK(BM_MapNumberingLayoutAndEvaluation)->Unit(benchmark::kMicrosecond);

}  // namespace
