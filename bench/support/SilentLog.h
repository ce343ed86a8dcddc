#pragma once

#include <string_view>

#include "platform/Log.h"

namespace benchsupport {

// Keeps the log quiet for as long as it lives; declared before an engine, it
// silences the engine's teardown too.
class SilentLog {
public:
    SilentLog() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    }
    ~SilentLog() { engine::Log::SetSink({}); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;
};

}  // namespace benchsupport
