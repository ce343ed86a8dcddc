#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace testsupport {

// Collects log lines for the duration of a test.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : debug).emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink({}); }

    bool HasError(std::string_view text) const { return Contains(errors, text); }
    bool HasDebug(std::string_view text) const { return Contains(debug, text); }

    std::vector<std::string> errors;
    std::vector<std::string> debug;

private:
    static bool Contains(const std::vector<std::string>& lines, std::string_view text) {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A running engine over the given asset roots, stepped at 60 frames a second.
class EngineFixture : public testing::Test {
protected:
    explicit EngineFixture(std::vector<std::filesystem::path> roots = {})
        : engine_(std::make_unique<engine::Engine>(engine::Engine::Config{std::move(roots)})) {}

    engine::Engine& Engine() { return *engine_; }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine_->RunFrame(1.0 / 60.0);
        }
    }
    // Frames until that much game time has passed at time scale 1.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
