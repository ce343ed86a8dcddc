#pragma once

#include <limits>

#include "app/Script.h"

namespace engine {
class Engine;
}

namespace zintra {

// Plays a parsed input script on the headless clock: taps, holds and wheel
// turns by object path, touches and swipes at canvas points, waits in frames or game seconds,
// screenshots, for at most `frameLimit` frames. Returns the exit code: 0 once
// the script ends, quits or reaches the limit.
int RunScript(engine::Engine& engine, const ParsedScript& script,
              long long frameLimit = std::numeric_limits<long long>::max());

}  // namespace zintra
