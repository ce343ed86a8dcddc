/*
 * Routes the engine's log lines into two in-memory lists while the object lives, so that a test
 * can search them by a piece of text.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

// Collects log lines for the duration of a test.
class LogCapture {
public:
    LogCapture() {
        // The sink holds `this`, which is why copying is deleted; every level other than Error
        // lands in `debug`.
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : debug).emplace_back(line);
        });
    }
    // Sets an empty sink rather than restoring an earlier one, so captures must not overlap.
    ~LogCapture() { engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasError(std::string_view text) const { return Contains(errors, text); }
    bool HasDebug(std::string_view text) const { return Contains(debug, text); }

    std::vector<std::string> errors;
    std::vector<std::string> debug;

private:
    // Case-sensitive match within a single line: "load" finds "cannot load x". Empty text matches
    // once any line exists.
    static bool Contains(const std::vector<std::string>& lines, std::string_view text) {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace testsupport
