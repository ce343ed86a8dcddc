#include "platform/sdl/RunWindowed.h"

#include <SDL2/SDL.h>

#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PictureDecoding.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/services/Activity.h"

namespace engine::sdl {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr int kFailed = 1;

// Starts SDL's video subsystem for as long as it lives.
class VideoSubsystem {
public:
    VideoSubsystem() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~VideoSubsystem() {
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    bool started() const { return started_; }

private:
    bool started_;
};

// DisplayAvailable leaves the video subsystem it started running for the
// window that usually follows: connecting to a display is a large part of
// start-up, and worth doing once. The window, or the next check, lets it go.
bool videoKeptForWindow = false;

void ReleaseKeptVideo() {
    if (videoKeptForWindow) {
        videoKeptForWindow = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool IsDisplayDriver() {
    // SDL falls back to its headless drivers when no display answers; they
    // count only when asked for by name.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current != nullptr ? current : "";
    if (driver != "offscreen" && driver != "dummy") {
        return true;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested != nullptr && driver == requested;
}

// Puts the window's drawer, audio and minimising on the engine and the
// activity, and takes them off again before the window and the device go.
class EngineBinding {
public:
    EngineBinding(Engine& engine, DesktopWindow& window, AudioDevice& audio,
                  DesktopActivity* activity)
        : engine_(engine), activity_(activity) {
        engine.SetDrawer([&window](const GameObject& root) { window.Draw(root); });
        engine.SetAudio(&audio);
        if (activity_ != nullptr) {
            activity_->SetMinimise([&window] { window.Minimise(); });
        }
    }
    ~EngineBinding() {
        engine_.SetDrawer({});
        engine_.SetAudio(nullptr);
        if (activity_ != nullptr) {
            activity_->SetMinimise({});
        }
    }
    EngineBinding(const EngineBinding&) = delete;
    EngineBinding& operator=(const EngineBinding&) = delete;

private:
    Engine& engine_;
    DesktopActivity* activity_;
};

// A run that counts frames or scripts each one gets every frame at the steady
// rate; otherwise the loop sleeps while the engine needs no frame.
bool FramesOnDemand(const WindowOptions& options) {
    return options.frameLimit <= 0 && !options.beforeFrame;
}

void RunFrames(Engine& engine, DesktopWindow& window, const WindowOptions& options) {
    FramePacer pacer(kFramesPerSecond);
    const bool onDemand = FramesOnDemand(options);
    for (long long frame = 0; !engine.QuitRequested(); ++frame) {
        if (options.frameLimit > 0 && frame >= options.frameLimit) {
            break;
        }
        const ElapsedTime elapsed = pacer.BeginFrame();
        if (options.beforeFrame) {
            options.beforeFrame();
        }
        window.PumpEvents(engine);
        engine.PassIdleTime(elapsed.idle);
        engine.RunFrame(elapsed.frame);
        if (frame == 0) {
            DropDecodedAhead();  // what the first frame did not take, it will not need
        }
        pacer.WaitForNextFrame(onDemand ? engine.SecondsUntilFrameNeeded() : 0);
    }
}

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options) {
    VideoSubsystem video;
    ReleaseKeptVideo();
    if (!video.started()) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return kFailed;
    }
    auto window = DesktopWindow::Open(options);
    if (!window) {
        return kFailed;
    }
    SdlAudioDevice audio;
    {
        EngineBinding binding(engine, *window, audio, options.activity);
        RunFrames(engine, *window, options);
    }
    DropDecodedAhead();
    if (!options.screenshotPath.empty() &&
        !SaveScreenshot(engine.SceneRoot(), options.screenshotPath)) {
        return kFailed;
    }
    return 0;
}

bool DisplayAvailable() {
    ReleaseKeptVideo();
    // Connecting to the display mostly waits: the first frame's pictures are
    // decoded meanwhile.
    if (Engine::HasCurrent()) {
        DecodeAhead(PicturesShown(Engine::Current().SceneRoot()));
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        DropDecodedAhead();
        return false;
    }
    if (!IsDisplayDriver()) {
        DropDecodedAhead();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    videoKeptForWindow = true;
    return true;
}

}  // namespace engine::sdl
