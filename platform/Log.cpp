#include "platform/Log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(Log::Level level, std::string_view message) {
    if (const auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    const char* prefix = level == Log::Level::Error ? "ERROR: " : "";
    std::fprintf(stdout, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    std::fflush(stdout);
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(Level::Debug, message);
}
void Log::Error(std::string_view message) {
    Write(Level::Error, message);
}
void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace engine
