#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace zintra {

// Runs frames on a virtual clock of 60 frames a second, as fast as the machine
// allows, until the frame limit or a quit request. The hook runs before each
// frame (scripted input and the bot use it).
void RunHeadless(engine::Engine& engine, long long frameLimit,
                 const std::function<void()>& beforeFrame = {});

}  // namespace zintra
