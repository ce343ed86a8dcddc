#include "app/GameRun.h"

#include <fstream>
#include <sstream>

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/Screenshot.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

// A plain headless run without a frame limit would never end.
constexpr long long kDefaultHeadlessFrames = 600;
// Without a display the play command shows a few seconds and a picture of them.
constexpr long long kDemoFrames = 180;
constexpr const char* kDemoScreenshot = "zintra-demo.png";

int RunHeadlessGame(engine::Engine& engine, const RunOptions& options, long long frames) {
    RunHeadless(engine, frames);
    if (options.screenshot &&
        !engine::sdl::SaveScreenshot(engine.SceneRoot(), options.screenshot->string())) {
        return 1;
    }
    return 0;
}

}  // namespace

int RunGame(const RunOptions& options) {
    if (options.script || options.challenge || options.autoplay) {
        engine::Log::Error("--script, --challenge and --autoplay are not available in this build");
        return 2;
    }
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    }
    RegisterAllComponents();
    auto settings = OpenUserSettings(options.dataDir);
    engine::Engine engine({AssetRoots()});
    engine.SetSettings(settings.get());
    if (!engine.LoadSceneNow("Menu")) {
        return 1;
    }

    if (options.headless) {
        return RunHeadlessGame(engine, options, options.frames.value_or(kDefaultHeadlessFrames));
    }
    if (!engine::sdl::DisplayAvailable()) {
        engine::Log::Debug(std::string("No display found: running a short headless demo; its "
                                       "last frame is written to ") +
                           kDemoScreenshot);
        RunOptions demo = options;
        demo.screenshot = demo.screenshot.value_or(kDemoScreenshot);
        return RunHeadlessGame(engine, demo, options.frames.value_or(kDemoFrames));
    }
    engine::sdl::WindowOptions window;
    window.frameLimit = static_cast<int>(options.frames.value_or(0));
    if (options.screenshot) {
        window.screenshotPath = options.screenshot->string();
    }
    return engine::sdl::RunWindowed(engine, window);
}

}  // namespace zintra
