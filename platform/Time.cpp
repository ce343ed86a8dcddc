#include "platform/Time.h"

#include <cmath>

namespace engine {
namespace {
// Time sums of 1/60 drift below exact multiples; a wait of 0.5 s must still end
// on the 30th frame.
constexpr double kTolerance = 1e-9;
}  // namespace

void Time::BeginFrame(double realDelta) {
    state_.frameCount += 1;
    state_.realDeltaTime = realDelta;
    state_.realTime += realDelta;
    state_.deltaTime = realDelta * state_.timeScale;
    state_.gameTime += state_.deltaTime;
    state_.physicsBacklog += state_.deltaTime;
}

void Time::PassIdle(double realSeconds) {
    if (!(realSeconds > 0)) {
        return;
    }
    state_.realTime += realSeconds;
    const double gameSeconds = realSeconds * state_.timeScale;
    state_.gameTime += gameSeconds;
    state_.physicsBacklog = std::fmod(state_.physicsBacklog + gameSeconds, kPhysicsStep);
}

bool Time::TakePhysicsStep() {
    if (state_.physicsBacklog + kTolerance < kPhysicsStep) {
        return false;
    }
    state_.physicsBacklog -= kPhysicsStep;
    return true;
}

}  // namespace engine
