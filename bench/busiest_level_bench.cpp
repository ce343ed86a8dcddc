// One frame of the busiest demo level, 48 cards on a turning table, as the
// player sees it: the game's frame on the headless clock, then the draw list
// built, drawn by the software renderer at 540 x 960 and presented. Every
// measured frame is drawn and presented, so a frame in which the table did not
// move costs as much as one in which it did.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "app/Autoplay.h"
#include "bench/support/CapturedStdout.h"
#include "bench/support/GameInChallenge.h"
#include "bench/support/PicturedCommands.h"
#include "bench/support/SoftwareTarget.h"
#include "level/LevelManager.h"
#include "platform/Handle.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

using benchsupport::GameInChallenge;
using engine::GameObject;
using zintra::LevelManager;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::size_t kBusiestCards = 48;
constexpr long long kMostFramesToReachTheLevel = 60LL * 60 * 10;
// The table starts turning a little after the preview has ended.
constexpr int kMostFramesToFirstTurn = 60 * 10;

bool IsBusiestLevelInPlay(const LevelManager* level) {
    return level != nullptr && level->spriteList.size() == kBusiestCards && level->levelStarted &&
           level->previewTime == 0;
}

// The busiest level in play and the layout of its cards, which turns.
struct TurningTable {
    engine::Handle<LevelManager> level;
    engine::Handle<GameObject> layout;

    bool StillInPlay() const { return IsBusiestLevelInPlay(level.Get()) && layout; }
    float Turn() const { return layout->rect().rotation; }
};

// Plays DEMO_04 with the bot until its last level is in play; null when the
// challenge ends or the frames run out first.
LevelManager* PlayToTheBusiestLevel(engine::Engine& engine) {
    benchsupport::CapturedStdout quiet;
    for (long long frames = 0; frames < kMostFramesToReachTheLevel;) {
        LevelManager* level = LevelManager::Instance();
        if (IsBusiestLevelInPlay(level)) {
            return level;
        }
        zintra::Autoplay bot(engine, 0);
        static_cast<void>(bot.Run(1));  // one step of play, which ends before any result
        if (bot.FramesPlayed() == 0) {
            return nullptr;  // the bot has seen the challenge's end
        }
        frames += bot.FramesPlayed();
    }
    return nullptr;
}

// Leaves the level untouched until its table has turned; false when it does not.
bool WaitForTheTableToTurn(engine::Engine& engine, const TurningTable& table) {
    const float still = table.Turn();
    for (int i = 0; i < kMostFramesToFirstTurn && table.StillInPlay(); ++i) {
        engine.RunFrame(kFrameSeconds);
        if (table.StillInPlay() && table.Turn() != still) {
            return true;
        }
    }
    return false;
}

// The error that keeps the table from being reached, or empty.
std::string ReachTheTurningTable(engine::Engine& engine, TurningTable& table) {
    LevelManager* level = PlayToTheBusiestLevel(engine);
    if (level == nullptr) {
        return "the bot did not reach DEMO_04's 48-card level";
    }
    table = {level, level->gameObject().FindChild("Cards")};
    if (!table.layout) {
        return "the 48-card level has no card layout";
    }
    if (!WaitForTheTableToTurn(engine, table)) {
        return "the 48-card level's table did not start turning";
    }
    return {};
}

void BM_BusiestLevelFrameSoftware540x960(benchmark::State& state) {
    GameInChallenge game("DEMO_04");
    TurningTable table;
    const std::string unreached =
        game.started() ? ReachTheTurningTable(game.engine(), table) : "the challenge did not start";
    if (!unreached.empty()) {
        state.SkipWithError(unreached.c_str());
        return;
    }
    benchsupport::SoftwareTarget target(540, 960, engine::sdl::DisplayAvailable());
    if (target.renderer() == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    state.SetLabel(target.label());
    engine::sdl::SceneRenderer scene(target.renderer());
    long long presented = 0;
    bool everyCardDrawn = true;
    game.engine().SetDrawer([&](const GameObject& root) {
        const engine::sdl::DrawList list = scene.Collect(root, target.view());
        everyCardDrawn = everyCardDrawn && benchsupport::PicturedCommands(list) >= kBusiestCards;
        scene.Execute(list);
        SDL_RenderPresent(target.renderer());
        ++presented;
    });
    const float turnBefore = table.Turn();
    long long frames = 0;
    for (auto _ : state) {
        game.engine().RunFrame(kFrameSeconds);
        ++frames;
    }
    const bool stillInPlay = table.StillInPlay();
    game.engine().SetDrawer({});
    if (!stillInPlay) {
        state.SkipWithError("the 48-card level ended while it was measured");
    } else if (frames > 1 && table.Turn() == turnBefore) {
        state.SkipWithError("the table stopped turning while it was measured");
    } else if (presented != frames) {
        state.SkipWithError("a measured frame was not presented");
    } else if (!everyCardDrawn) {
        state.SkipWithError("a measured frame left out cards");
    }
}
BENCHMARK(BM_BusiestLevelFrameSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace
