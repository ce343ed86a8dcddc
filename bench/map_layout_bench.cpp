// The menu map's numbering, layout and node evaluation on the shipped map: the
// real "Menu" scene from the built assets, with the section of every island,
// for a player who has played the first 100 adults nodes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "bench/support/SilentLog.h"
#include "challenge/Challenger.h"
#include "challenge/HandleMaps.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"

namespace {

using Sections = std::vector<engine::Handle<engine::GameObject>>;

constexpr int kAdultsSections = 7;
constexpr int kKidsSections = 3;
constexpr std::size_t kPlayed = 100;
constexpr int kSettleFrames = 120;

// The nodes of one mode's sections, in map order.
std::vector<zintra::Challenger*> NodesOf(const Sections& sections) {
    std::vector<zintra::Challenger*> nodes;
    for (const auto& section : sections) {
        if (const engine::GameObject* object = section.Get()) {
            const auto inSection = object->GetComponentsInChildren<zintra::Challenger>();
            nodes.insert(nodes.end(), inSection.begin(), inSection.end());
        }
    }
    return nodes;
}

// The number the map shows on the last node of the sections.
std::string LastNumber(const Sections& sections) {
    if (sections.empty() || !sections.back().IsSet()) {
        return {};
    }
    const auto labels = sections.back().Get()->GetComponentsInChildren<engine::Text>();
    return labels.empty() ? std::string() : labels.back()->text;
}

class ShippedMap {
public:
    ShippedMap() : engine_(engine::Engine::Config{{ZINTRA_BUILT_ASSETS}}) {
        zintra::RegisterAllComponents();
        engine_.SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        if (!engine_.LoadSceneNow("Menu")) {
            return;
        }
        for (int i = 0; i < kSettleFrames; ++i) {
            engine_.RunFrame(1.0 / 60.0);
        }
        maps_ = zintra::HandleMaps::Instance();
        info_ = zintra::ZintraInfo::instance;
        if (maps_ == nullptr || info_ == nullptr) {
            return;
        }
        stack_ = maps_->gameObject().GetComponent<engine::VerticalLayout>();
        adults_ = NodesOf(maps_->mapsForAdults);
        kids_ = NodesOf(maps_->mapsForKids);
        for (std::size_t i = 0; i < kPlayed && i < adults_.size(); ++i) {
            info_->activeChallenge = adults_[i]->gameObject().name();
            info_->AddChallengeData();
            info_->SetChallengeStars(static_cast<int>(i % 4));
        }
    }

    // What a visit of the menu does: both numbering passes, every node of the
    // current mode evaluated as its section is shown, the layout and its save,
    // and the shown sections stacked.
    void Lay() {
        maps_->mapsInitialized = 0;
        maps_->AutoNumber(maps_->mapsForAdults, "adults");
        maps_->AutoNumber(maps_->mapsForKids, "kids");
        maps_->ResetMap();
        maps_->ActivateLevels();
        stack_->Rebuild();
    }

    // Whether the scene holds the shipped map and a player record.
    bool Loaded() const {
        return maps_ != nullptr && info_ != nullptr && stack_ != nullptr &&
               maps_->mapsForAdults.size() == kAdultsSections &&
               maps_->mapsForKids.size() == kKidsSections && adults_.size() > kPlayed &&
               !kids_.empty();
    }

    // Empty when every node is numbered, the next challenge found and the
    // adults map laid out; else what is wrong.
    std::string Unreached() const {
        if (!Loaded()) {
            return "the Menu scene does not hold the shipped map";
        }
        if (LastNumber(maps_->mapsForAdults) != std::to_string(adults_.size()) ||
            LastNumber(maps_->mapsForKids) != std::to_string(kids_.size())) {
            return "the nodes were not numbered";
        }
        if (info_->firstAdultsChallenge != adults_[kPlayed]->gameObject().name()) {
            return "the next challenge is " + info_->firstAdultsChallenge;
        }
        std::size_t unlocked = 0;
        for (const zintra::Challenger* node : adults_) {
            unlocked += node->IsActiveAndEnabled() && node->unlocked ? 1 : 0;
        }
        if (unlocked != kPlayed) {
            return std::to_string(unlocked) + " nodes evaluated as unlocked";
        }
        if (maps_->activeLevels != kAdultsSections || !Stacked(maps_->mapsForAdults)) {
            return "the adults map was not laid out";
        }
        return {};
    }

    std::size_t nodes() const { return adults_.size() + kids_.size(); }

private:
    // Each section a section's height above the one before it.
    bool Stacked(const Sections& sections) const {
        for (std::size_t i = 1; i < sections.size(); ++i) {
            if (!sections[i].IsSet() || !sections[i - 1].IsSet()) {
                return false;
            }
            const float rise =
                sections[i].Get()->rect().position.y - sections[i - 1].Get()->rect().position.y;
            if (std::abs(rise - maps_->mapHeight) > 0.5f) {
                return false;
            }
        }
        return true;
    }

    benchsupport::SilentLog silentLog_;
    engine::MemorySettingsStore store_;
    engine::Engine engine_;
    zintra::ZintraInfo* info_ = nullptr;
    zintra::HandleMaps* maps_ = nullptr;
    engine::VerticalLayout* stack_ = nullptr;
    std::vector<zintra::Challenger*> adults_;
    std::vector<zintra::Challenger*> kids_;
};

void BM_MapNumberingLayoutAndEvaluation(benchmark::State& state) {
    ShippedMap map;
    if (!map.Loaded()) {
        state.SkipWithError("the Menu scene does not hold the shipped map");
        return;
    }
    for (auto _ : state) {
        map.Lay();
    }
    state.counters["nodes"] = static_cast<double>(map.nodes());
    if (const std::string error = map.Unreached(); !error.empty()) {
        state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_MapNumberingLayoutAndEvaluation)->Unit(benchmark::kMicrosecond);

}  // namespace
