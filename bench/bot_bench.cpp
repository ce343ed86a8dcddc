// How fast the bot plays a whole demo challenge through the real scenes on the
// headless clock, from the challenge's start to its result.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "bench/support/CapturedStdout.h"
#include "bench/support/GameInChallenge.h"

namespace {

using benchsupport::CapturedStdout;
using benchsupport::GameInChallenge;

constexpr const char* kChallenge = "DEMO_01";
constexpr long long kMostFrames = 60LL * 60 * 30;
// The bot's line for a challenge played to its completed panel; a timeout
// line has no score.
constexpr const char* kCompletedResult = " score=";

// The error of a play that did not end on the completed panel, or empty.
std::string PlayError(int exitCode, const std::string& output) {
    if (exitCode != 0) {
        return "the bot exited with " + std::to_string(exitCode);
    }
    if (output.find(kCompletedResult) == std::string::npos) {
        return "the bot ended without the completed panel: " + output;
    }
    return {};
}

// Only the play is timed: the game is built before and torn down after.
void BM_BotPlaysAWholeChallenge(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameInChallenge>(kChallenge);
        if (!game->started()) {
            state.SkipWithError("the challenge did not start");
            break;
        }
        auto output = std::make_unique<CapturedStdout>();
        auto bot = std::make_unique<zintra::Autoplay>(game->engine(), 1);
        state.ResumeTiming();

        const int exitCode = bot->Run(kMostFrames);

        state.PauseTiming();
        frames += bot->FramesPlayed();
        const std::string error = PlayError(exitCode, output->text());
        bot.reset();
        output.reset();
        game.reset();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["simulated_frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotPlaysAWholeChallenge)->Unit(benchmark::kMillisecond);

}  // namespace
