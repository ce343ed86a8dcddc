#pragma once

#include <cstdint>

namespace engine::sdl {

// Keeps frames to a steady rate by sleeping out what is left of each frame's
// period, never by spinning; a frame that ran late resets the schedule.
class FramePacer {
public:
    static constexpr double kLongestFrame = 0.25;

    explicit FramePacer(double framesPerSecond);

    // Real seconds since the previous frame began (one period for the first),
    // at most kLongestFrame so a stall does not leap the game ahead.
    double BeginFrame();
    void WaitForNextFrame();

private:
    double Now() const;

    double period_;
    double frequency_;
    std::uint64_t origin_;
    double previousBegin_ = -1;
    double deadline_ = 0;
};

}  // namespace engine::sdl
