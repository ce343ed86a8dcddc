#include "app/GameRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Autoplay.h"
#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/MapAutoplay.h"
#include "app/ScriptRunner.h"
#include "challenge/ChallengeStart.h"
#include "challenge/HandleMaps.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "menu/WindowClose.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/audio/StoredVolume.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/Screenshot.h"
#include "platform/services/Activity.h"
#include "platform/services/LocaleRegion.h"
#include "platform/services/SimulatedAds.h"
#include "platform/services/StoreReview.h"
#include "platform/services/SystemExternalApps.h"
#include "platform/settings/SettingsStore.h"
#include "platform/web/CurlWebRequests.h"

namespace zintra {
namespace {

// What the command line asked for cannot be done.
constexpr int kUsageError = 2;
// A plain headless run without a frame limit would never end.
constexpr long long kDefaultHeadlessFrames = 600;
// The bot and scripts end by themselves; this only stops a stuck run.
constexpr long long kBotFrameLimit = 60LL * 60 * 30;
// Without a display the play command shows a few seconds and a picture of them.
constexpr long long kDemoFrames = 180;
constexpr const char* kDemoScreenshot = "zintra-demo.png";
// After the window closed on a quit, its play-time post gets this long to go out.
constexpr double kQuitPostSeconds = 3;

bool ReadScript(const std::filesystem::path& file, ParsedScript& script) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        engine::Log::Error("Script " + file.string() + " is a folder, not a file");
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("Script " + file.string() + " cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    script = ParseScript(text.str());
    if (!script.ok()) {
        engine::Log::Error(file.string() + ": " + script.error);
        return false;
    }
    return true;
}

int RunHeadlessGame(engine::Engine& engine, const RunOptions& options, long long frames) {
    int exitCode = 0;
    if (options.script) {
        ParsedScript script;
        if (!ReadScript(*options.script, script)) {
            return 2;
        }
        exitCode =
            options.frames ? RunScript(engine, script, *options.frames) : RunScript(engine, script);
    } else if (options.autoplay && options.challenge) {
        exitCode =
            Autoplay(engine, options.autoplayMisses).Run(options.frames.value_or(kBotFrameLimit));
    } else if (options.autoplay) {
        exitCode = MapAutoplay(engine, options.autoplayMisses, options.autoplayChallenges)
                       .Run(options.frames.value_or(kBotFrameLimit));
    } else {
        RunHeadless(engine, frames);
    }
    WaitForWebAnswers(engine);
    if (options.screenshot &&
        !engine::sdl::SaveScreenshot(engine.SceneRoot(), options.screenshot->string())) {
        return 1;
    }
    return exitCode;
}

// Only a player at a window follows links; other runs keep the engine's
// recording stand-in.
int RunWindowedGame(engine::Engine& engine, engine::DesktopActivity& activity,
                    const RunOptions& options) {
    engine::SystemExternalApps externalApps;
    engine.SetExternalApps(&externalApps);
    engine::sdl::WindowOptions window;
    window.frameLimit = options.frames.value_or(0);
    window.activity = &activity;
    if (options.screenshot) {
        window.screenshotPath = options.screenshot->string();
    }
    const int exitCode = engine::sdl::RunWindowed(engine, window);
    if (Welkap::quitting) {
        WaitForWebAnswers(engine, kQuitPostSeconds);
    }
    engine.SetExternalApps(nullptr);
    return exitCode;
}

// A player without any record yet starts on the map of the asked mode, as if
// the mode had been chosen in the accounts window.
void SelectModeForNewPlayer(const std::string& mode) {
    ZintraInfo* player = ZintraInfo::instance;
    HandleMaps* maps = HandleMaps::Instance();
    if (player == nullptr || maps == nullptr || !player->challenges.empty() ||
        player->gameMode == mode) {
        return;
    }
    if (engine::Dropdown* selector = maps->dropdown.Get()) {
        selector->SetValueWithoutNotify(mode == "kids" ? 1 : 0);
        maps->UpdateValue();
    }
}

}  // namespace

int RunGame(const RunOptions& options) {
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    }
    RegisterAllComponents();
    UseSiteSettings(options.site);
    auto settings = OpenUserSettings(options.dataDir);
    // Declared before the engine, so that they outlive every use the engine makes of them.
    engine::CurlWebRequests web;
    engine::SimulatedAds ads({.fill = options.adsFill});
    engine::LocaleRegion region(options.region);
    engine::DesktopActivity activity;
    engine::DesktopStoreReview review;
    engine::Engine engine({AssetRoots()});
    engine.SetSettings(settings.get());
    engine.SetWeb(&web);
    engine.SetAdvertising(&ads);
    engine.SetVessaBanners(&ads);
    engine.SetPrivacy(&region);
    engine.SetActivity(&activity);
    engine.SetCloseHandler(&QuitOnWindowClose);
    engine.SetStoreReview(&review);
    engine::ApplyStoredVolume();
    if (options.challenge && !engine.resources().HasTemplate(*options.challenge)) {
        engine::Log::Error("Challenge template " + *options.challenge + " not found");
        return kUsageError;
    }
    // The menu is always built first: its start-up step prepares the stored
    // settings and the player record that a challenge writes into. A
    // challenge replaces it before its first frame.
    if (!engine.LoadSceneNow("Menu")) {
        return 1;
    }
    if (options.gameMode) {
        SelectModeForNewPlayer(*options.gameMode);
    }
    if (options.challenge && !StartChallengeNow(*options.challenge)) {
        return 1;
    }

    const bool scripted = options.script || options.autoplay;
    if (options.headless || scripted) {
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
    return RunWindowedGame(engine, activity, options);
}

}  // namespace zintra
