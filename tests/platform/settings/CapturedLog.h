/*
 * Redirects the engine's log into a vector for as long as one object lives, so that a test can ask
 * afterwards which error lines were written.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace test_support {

// Collects the log lines written while it exists, instead of printing them.
class CapturedLog {
public:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };

    CapturedLog() {
        // The sink keeps a pointer to this object, which is why copying is deleted.
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    // Replaces the lambda above, whose pointer to this object must not outlive it.
    ~CapturedLog() { engine::Log::SetSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Line& line : lines_) {
            if (line.level == engine::Log::Level::Error) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }

private:
    std::vector<Line> lines_;
};

}  // namespace test_support
