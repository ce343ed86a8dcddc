#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/LogCapture.h"

namespace testsupport {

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
