// Level play through the real scenes: how fast the bot plays a whole demo
// challenge on the headless clock, and what one frame of the busiest demo
// level (48 turning cards) costs with the software renderer at 540 x 960.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/Autoplay.h"
#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

// The game as the command line starts it, in the challenge scene.
class GameInChallenge {
public:
    explicit GameInChallenge(const std::string& challenge)
        : engine_(engine::Engine::Config{{ZINTRA_BUILT_ASSETS}}) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        zintra::RegisterAllComponents();
        engine_.SetSettings(&store_);
        if (!engine_.LoadSceneNow("Menu")) {
            throw std::runtime_error("the menu scene did not load");
        }
        zintra::StartChallenge(challenge);
    }
    ~GameInChallenge() { engine::Log::SetSink({}); }
    engine::Engine& engine() { return engine_; }

private:
    engine::MemorySettingsStore store_;
    engine::Engine engine_;
};

// Keeps the bot's result line out of the benchmark's table.
class QuietStdout {
public:
    QuietStdout() : saved_(std::cout.rdbuf(sink_.rdbuf())) {}
    ~QuietStdout() { std::cout.rdbuf(saved_); }

private:
    std::ostringstream sink_;
    std::streambuf* saved_;
};

void BM_BotPlaysAWholeChallenge(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        GameInChallenge game("DEMO_01");
        QuietStdout quiet;
        zintra::Autoplay bot(game.engine(), 1);
        bot.Run(60LL * 60 * 30);
        frames += bot.FramesPlayed();
    }
    state.counters["simulated_frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysAWholeChallenge)->Unit(benchmark::kMillisecond);

// Plays DEMO_04 up to its last level, 48 cards turning as one, and stops
// once that level runs.
void ReachTheBusiestLevel(engine::Engine& engine) {
    QuietStdout quiet;
    for (int i = 0; i < 60 * 60 * 10; ++i) {
        const zintra::LevelManager* level = zintra::LevelManager::Instance();
        if (level != nullptr && level->spriteList.size() == 48 && level->levelStarted &&
            level->previewTime == 0) {
            return;
        }
        zintra::Autoplay bot(engine, 0);
        bot.Run(1);
    }
}

void BM_BusiestLevelFrameSoftware540x960(benchmark::State& state) {
    GameInChallenge game("DEMO_04");
    ReachTheBusiestLevel(game.engine());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::sdl::SceneRenderer scene(renderer);
        const auto view = engine::sdl::CanvasView::Fit(540, 960);
        for (auto _ : state) {
            game.engine().RunFrame(1.0 / 60.0);
            scene.Execute(scene.Collect(game.engine().SceneRoot(), view));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BusiestLevelFrameSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace
