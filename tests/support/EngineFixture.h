#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

    // Runs the engine as the window does when frames come on demand: it sleeps
    // until the engine needs a frame, or a frame's period at the least, and
    // hands the sleep beyond one period over as idle time. Returns the frames
    // run in that much real time.
    int RunOnDemand(double seconds) {
        constexpr double kPeriod = 1.0 / 60.0;
        int frames = 0;
        for (double passed = 0; passed < seconds;) {
            const double slept = std::max(engine_->SecondsUntilFrameNeeded(), kPeriod);
            if (passed + slept > seconds) {
                engine_->PassIdleTime(seconds - passed);
                break;
            }
            engine_->PassIdleTime(slept - kPeriod);
            engine_->RunFrame(kPeriod);
            passed += slept;
            ++frames;
        }
        return frames;
    }

    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
