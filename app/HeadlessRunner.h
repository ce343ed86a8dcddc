#pragma once

#include <functional>

#include "platform/web/WebRequests.h"

namespace engine {
class Engine;
}

namespace zintra {

// Runs frames on a virtual clock of 60 frames a second, as fast as the machine
// allows, until the frame limit or a quit request. The hook runs before each
// frame (scripted input and the bot use it).
void RunHeadless(engine::Engine& engine, long long frameLimit,
                 const std::function<void()>& beforeFrame = {});

// Goes on running frames, waiting for the network between them, until no web
// request is in flight, so that a run ends only after the answers to what it
// asked. Each request ends within its time limit, but answers may lead to new
// requests, so the wait stops after that many seconds of real time.
void WaitForWebAnswers(engine::Engine& engine,
                       double limitSeconds = engine::WebRequests::kTimeLimitSeconds + 1);

}  // namespace zintra
