/*
 * Drives the engine without a window, one fixed step at a time. RunHeadless counts frames and pays
 * no heed to real time, while WaitForWebAnswers measures its limit on the real clock, because the
 * network does not follow the game's.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zintra {
namespace {

// Game time depends only on the number of frames: 600 of them are ten seconds, however long they
// take to run.
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

void RunHeadless(engine::Engine& engine, long long frameLimit,
                 const std::function<void()>& beforeFrame) {
    // A quit is looked for before each frame, so one requested by the hook still lets that frame
    // run. A limit of 0 runs nothing.
    for (long long frame = 0; frame < frameLimit && !engine.QuitRequested(); ++frame) {
        if (beforeFrame) {
            beforeFrame();
        }
        engine.RunFrame(kFrameSeconds);
    }
}

void WaitForWebAnswers(engine::Engine& engine, double limitSeconds) {
    engine::WebRequests& web = engine.web();
    if (web.InFlight() == 0) {
        return;
    }
    engine::Log::Debug("Waiting for " + std::to_string(web.InFlight()) +
                       " web requests before the run ends");
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    // A quit request does not end this loop. The limit is tested between frames, so the wait may
    // overrun it by one pass.
    while (web.InFlight() > 0) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            engine::Log::Error("Run ended with " + std::to_string(web.InFlight()) +
                               " web requests still in flight");
            return;
        }
        web.WaitForActivity(kFrameSeconds);
        engine.RunFrame(kFrameSeconds);
    }
}

}  // namespace zintra
