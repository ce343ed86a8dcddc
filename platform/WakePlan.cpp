/*
 * Keeps the earliest wake moment for each clock and turns the plan into a wait in real seconds,
 * leaving game moments out at time scale 0.
 */
#include "platform/WakePlan.h"

#include <algorithm>

#include "platform/Time.h"

namespace engine {

void WakePlan::AtGameTime(double moment) {
    gameMoment_ = std::min(gameMoment_, moment);
}

void WakePlan::AtRealTime(double moment) {
    realMoment_ = std::min(realMoment_, moment);
}

void WakePlan::Add(const WaitMoment& wait) {
    switch (wait.clock) {
        case WaitMoment::Clock::AnyFrame:
            EveryFrame();
            break;
        case WaitMoment::Clock::Game:
            AtGameTime(wait.at);
            break;
        case WaitMoment::Clock::Real:
            AtRealTime(wait.at);
            break;
    }
}

double WakePlan::SecondsFromNow() const {
    if (everyFrame_) {
        return 0;
    }
    double seconds = kNever;
    if (realMoment_ != kNever) {
        // A moment already past gives 0, not a negative wait.
        seconds = std::max(0.0, realMoment_ - Time::RealTime());
    }
    const double scale = Time::TimeScale();
    if (scale > 0 && whileGameTimeRuns_) {
        return 0;
    }
    if (scale > 0 && gameMoment_ != kNever) {
        // Game seconds stretch by the scale: 1 s ahead at scale 0.5 is 2 real seconds. The scale
        // test also prevents a division by zero.
        seconds = std::min(seconds, std::max(0.0, (gameMoment_ - Time::GameTime()) / scale));
    }
    return seconds;
}

}  // namespace engine
