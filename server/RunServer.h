#pragma once

#include "server/CommandLine.h"

namespace stats {

// Serves until SIGINT or SIGTERM, then answers the requests in progress,
// commits their counters and returns 0; 1 when it cannot start.
int RunServer(const ServeCommand& command);

}  // namespace stats
