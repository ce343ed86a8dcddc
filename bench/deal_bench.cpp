#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "level/LevelComponents.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/EngineComponents.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"

namespace {

using engine::GameObject;
using zintra::LevelManager;

constexpr int kCards = 48;

engine::Picture MakePicture(int index) {
    const std::string name = "Picture" + std::to_string(index);
    return std::make_shared<engine::PictureAsset>(
        engine::PictureAsset{"Sprites/Bench/" + name, name, "", 4, 4});
}

GameObject* MakeDeck(engine::Engine& engine, int size) {
    GameObject* deck = engine.CreateObject("Deck");
    deck->SetActive(false);
    for (int i = 0; i < size; ++i) {
        GameObject* child = engine.CreateObject("Child", deck);
        child->AddComponent<engine::Image>()->picture = MakePicture(i);
    }
    return deck;
}

// An inactive level with its layout in place, as the layout builder leaves it:
// child 0 "Cards" with one card per picture copy, each with "Back" and "Front".
LevelManager* MakeLevel(engine::Engine& engine, GameObject* deck) {
    GameObject* level = engine.CreateObject("Level");
    level->SetActive(false);
    GameObject* cards = engine.CreateObject("Cards", level);
    for (int i = 0; i < kCards; ++i) {
        GameObject* card = engine.CreateObject("Card", cards);
        card->AddComponent<engine::Image>();
        engine.CreateObject("Back", card)->AddComponent<engine::Image>();
        engine.CreateObject("Front", card)->AddComponent<engine::Image>();
    }
    auto* manager = level->AddComponent<LevelManager>();
    manager->mainType = zintra::selectMainType::ClassicZintra;
    manager->gameType = zintra::selectGameType::Match2;
    manager->deck = deck;
    return manager;
}

// The level controller's creation step on a 48-card level: validate, build
// the picture lists, shuffle them and deal the pictures.
void BM_DealFortyEightCards(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    engine::RegisterEngineComponents();
    zintra::RegisterLevelComponents();
    engine::Random::Seed(1);
    engine::Engine engine({});
    GameObject* deck = MakeDeck(engine, kCards / 2);
    for (auto _ : state) {
        state.PauseTiming();
        LevelManager* manager = MakeLevel(engine, deck);
        state.ResumeTiming();
        manager->gameObject().SetActive(true);
        benchmark::DoNotOptimize(manager->spriteList.data());
        state.PauseTiming();
        if (!manager->cardsAreValid) {
            state.SkipWithError("the level is not valid");
        }
        engine.Destroy(&manager->gameObject());
        engine.RunFrame(1.0 / 60.0);
        state.ResumeTiming();
    }
    engine::Log::SetSink({});
}
BENCHMARK(BM_DealFortyEightCards)->Unit(benchmark::kMicrosecond);

// The shipped 48-card level as a challenge brings it to life: the layout's
// cards are built from its template with their decorations, then the deck is
// validated, shuffled and dealt.
void BM_DemoLevelFromTemplates(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    engine::RegisterEngineComponents();
    zintra::RegisterLevelComponents();
    engine::Random::Seed(1);
    engine::Engine engine({{ZINTRA_BUILT_ASSETS}});
    // The layout's cards cover the table while they are styled.
    engine.CreateObject("InputBlocker", engine.CreateObject("Canvas"))->SetActive(false);
    const engine::Handle<GameObject> deck(engine.resources().Prototype("Decks/Food"));
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* level = engine.Instantiate("DEMO_04 Level 5");
        auto* manager = level != nullptr ? level->GetComponent<LevelManager>() : nullptr;
        if (manager == nullptr || !deck) {
            state.SkipWithError("the demo level or its deck is missing");
            break;
        }
        manager->deck = deck;
        state.ResumeTiming();
        level->SetActive(true);
        benchmark::DoNotOptimize(manager->spriteList.data());
        state.PauseTiming();
        if (!manager->cardsAreValid) {
            state.SkipWithError("the level is not valid");
        }
        engine.Destroy(level);
        engine.RunFrame(1.0 / 60.0);
        state.ResumeTiming();
    }
    engine::Log::SetSink({});
}
BENCHMARK(BM_DemoLevelFromTemplates)->Unit(benchmark::kMicrosecond);

}  // namespace
