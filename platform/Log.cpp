/*
 * Sends each message to two places: a short in-memory history and either the installed sink or
 * standard output. The history is shared between threads under a mutex and is written first,
 * whatever the sink does with the line.
 */
#include "platform/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

struct RecentLog {
    std::mutex mutex;
    std::deque<std::string> lines;
    std::uint64_t written = 0;
};

RecentLog& Recent() {
    static RecentLog recent;
    return recent;
}

const char* PrefixOf(Log::Level level) {
    return level == Log::Level::Error ? "ERROR: " : "";
}

void Remember(Log::Level level, std::string_view message) {
    RecentLog& recent = Recent();
    const std::lock_guard lock(recent.mutex);
    // The prefix is stored as part of the line, so readers of the history need no level.
    recent.lines.push_back(PrefixOf(level) + std::string(message));
    // Once 14 lines are held, the fifteenth pushes out the oldest; the written count still rises,
    // which shows a change even when the size stays the same.
    if (recent.lines.size() > Log::kRecentLineCount) {
        recent.lines.pop_front();
    }
    ++recent.written;
}

void Write(Log::Level level, std::string_view message) {
    // Remember has released its lock by the time the sink runs, so a sink may read RecentLines
    // without deadlock.
    Remember(level, message);
    if (const auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    const char* prefix = PrefixOf(level);
    // The view need not end in a null character, so its length is passed as the precision.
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
std::vector<std::string> Log::RecentLines() {
    RecentLog& recent = Recent();
    const std::lock_guard lock(recent.mutex);
    return {recent.lines.begin(), recent.lines.end()};
}
std::uint64_t Log::LinesWritten() {
    RecentLog& recent = Recent();
    const std::lock_guard lock(recent.mutex);
    return recent.written;
}

}  // namespace engine
