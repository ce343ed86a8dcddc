#pragma once

#include <functional>
#include <string>
#include <string_view>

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
};

}  // namespace engine
