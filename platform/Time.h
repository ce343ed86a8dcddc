#pragma once

#include <cstdint>

namespace engine {

struct ClockState {
    double gameTime = 0;
    double realTime = 0;
    double deltaTime = 0;
    double realDeltaTime = 0;
    double physicsBacklog = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

// The clocks of the running engine. Game time advances by real frame time
// times the time scale; at scale 0 game-time waits, delayed calls and physics
// steps stand still while frames go on.
class Time {
public:
    static constexpr double kPhysicsStep = 0.02;

    static double GameTime() { return state_.gameTime; }
    static double RealTime() { return state_.realTime; }
    static float DeltaTime() { return static_cast<float>(state_.deltaTime); }
    static float RealDeltaTime() { return static_cast<float>(state_.realDeltaTime); }
    static float PhysicsDeltaTime() { return static_cast<float>(kPhysicsStep); }
    // How much of the next physics step has passed, from 0 to 1.
    static double PhysicsStepFraction() { return state_.physicsBacklog / kPhysicsStep; }
    static std::int64_t FrameCount() { return state_.frameCount; }
    static float TimeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }

    // The engine's frame loop drives these.
    static void Reset() { state_ = {}; }
    static void BeginFrame(double realDelta);
    // Real time that passed between frames while nothing waited on it: both
    // clocks move on, and the physics steps it would have held are dropped.
    static void PassIdle(double realSeconds);
    // Whole physics steps due this frame, consumed from the accumulated game time.
    static bool TakePhysicsStep();

private:
    static inline ClockState state_;
};

}  // namespace engine
