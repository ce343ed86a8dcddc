#pragma once

#include "app/CommandLine.h"

namespace zintra {

// One run of the game as the command line asks: in a window where a display
// exists, otherwise headless. Returns the process exit code.
int RunGame(const RunOptions& options);

}  // namespace zintra
