#pragma once

#include "app/Script.h"

namespace engine {
class Engine;
}

namespace zintra {

// Plays a parsed input script on the headless clock: taps and holds by object
// path, touches and swipes at canvas points, waits in frames or game seconds,
// screenshots. Returns the exit code: 0 once the script ends or quits.
int RunScript(engine::Engine& engine, const ParsedScript& script);

}  // namespace zintra
