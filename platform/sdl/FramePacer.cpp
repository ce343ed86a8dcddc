#include "platform/sdl/FramePacer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::sdl {
namespace {

// SDL's wait ends on its millisecond clock, which may tick over just before
// the moment asked for: one more millisecond makes sure the moment has come.
constexpr double kWakeMarginMs = 1;

void WaitForInput(double seconds) {
    constexpr double kLongestTimeoutMs = std::numeric_limits<int>::max();
    const double ms = std::ceil(seconds * 1000.0) + kWakeMarginMs;
    if (ms >= kLongestTimeoutMs) {
        SDL_WaitEvent(nullptr);
    } else {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }
}

}  // namespace

ElapsedTime SplitElapsed(double elapsed, bool afterWait, double period, double longest) {
    if (afterWait) {
        const double frame = std::min(elapsed, period);
        return {elapsed - frame, frame};
    }
    return {0, std::min(elapsed, longest)};
}

FramePacer::FramePacer(double framesPerSecond)
    : period_(1.0 / framesPerSecond),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      origin_(SDL_GetPerformanceCounter()) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - origin_) / frequency_;
}

ElapsedTime FramePacer::BeginFrame() {
    const double now = Now();
    const double elapsed = previousBegin_ < 0 ? period_ : now - previousBegin_;
    previousBegin_ = now;
    if (deadline_ < now) {
        deadline_ = now;
    }
    deadline_ += period_;
    return SplitElapsed(elapsed, std::exchange(waited_, false), period_, kLongestFrame);
}

void FramePacer::WaitForNextFrame(double secondsUntilNeeded) {
    const double remaining = deadline_ - Now();
    if (secondsUntilNeeded > remaining && secondsUntilNeeded > 0) {
        waited_ = true;
        WaitForInput(secondsUntilNeeded);
    } else if (remaining > 0) {
        SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
    }
}

}  // namespace engine::sdl
