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

bool WaitForEvent(double seconds) {
    constexpr double kLongestTimeoutMs = std::numeric_limits<int>::max();
    const double ms = std::ceil(seconds * 1000.0) + kWakeMarginMs;
    if (ms >= kLongestTimeoutMs) {
        return SDL_WaitEvent(nullptr) == 1;
    }
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
}

// While no frame is needed no button is held (a held touch needs frames), and
// the mouse moving with no button down changes nothing: such motion is
// dropped, and the wait goes on.
void WaitForInput(double seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const std::uint64_t start = SDL_GetPerformanceCounter();
    double left = seconds;
    while (WaitForEvent(left)) {
        SDL_FlushEvent(SDL_MOUSEMOTION);
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
            return;
        }
        left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (left <= 0) {
            return;
        }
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
