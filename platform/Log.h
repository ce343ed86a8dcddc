#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's debug log: one line per message on standard output, errors
// marked as such. Tests capture lines through a sink.
class Log {
public:
    enum class Level { Debug, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Debug(std::string_view message);
    static void Error(std::string_view message);

    // Replaces the output; an empty sink restores standard output.
    static void SetSink(Sink sink);

    // The last lines written, oldest first, errors marked as on standard
    // output; kept whatever the sink, for the in-game console. Lines may come
    // from any thread (a server's workers), so these return copies.
    static constexpr std::size_t kRecentLineCount = 14;
    static std::vector<std::string> RecentLines();
    // Counts every line written, so a reader can tell the recent lines changed.
    static std::uint64_t LinesWritten();
};

}  // namespace engine
