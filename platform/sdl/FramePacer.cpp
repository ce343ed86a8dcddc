#include "platform/sdl/FramePacer.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine::sdl {

FramePacer::FramePacer(double framesPerSecond)
    : period_(1.0 / framesPerSecond),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      origin_(SDL_GetPerformanceCounter()) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - origin_) / frequency_;
}

double FramePacer::BeginFrame() {
    const double now = Now();
    const double elapsed = previousBegin_ < 0 ? period_ : now - previousBegin_;
    previousBegin_ = now;
    if (deadline_ < now) {
        deadline_ = now;
    }
    deadline_ += period_;
    return std::min(elapsed, kLongestFrame);
}

void FramePacer::WaitForNextFrame() {
    const double remaining = deadline_ - Now();
    if (remaining > 0) {
        SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
    }
}

}  // namespace engine::sdl
