#pragma once

#include <cstdint>

namespace engine::sdl {

// Real time since the previous frame began, split into the time spent
// waiting on purpose (idle) and the frame's own share.
struct ElapsedTime {
    double idle = 0;
    double frame = 0;
};

// After a wait, all but the last period was idle, so that a frame after a long
// sleep still advances its clips by one frame's time; after a paced frame the
// frame takes it all, at most longest so that a stall does not leap the game
// ahead.
ElapsedTime SplitElapsed(double elapsed, bool afterWait, double period, double longest);

// Keeps frames to a steady rate while the engine needs each one, and sleeps
// until input or the moment it needs the next one otherwise; never spins.
class FramePacer {
public:
    static constexpr double kLongestFrame = 0.25;

    explicit FramePacer(double framesPerSecond);

    // Real time since the previous frame began (one period for the first).
    ElapsedTime BeginFrame();
    // Sleeps out the rest of the frame's period, or until the next frame is
    // needed when that is later (WakePlan::kNever: until input); input ends
    // such a wait early.
    void WaitForNextFrame(double secondsUntilNeeded);

private:
    double Now() const;

    double period_;
    double frequency_;
    std::uint64_t origin_;
    double previousBegin_ = -1;
    double deadline_ = 0;
    bool waited_ = false;
};

}  // namespace engine::sdl
