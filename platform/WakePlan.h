#pragma once

#include <limits>

namespace engine {

// The moment a sequence's wait can end: a known moment of game or real time,
// or any frame (conditions are polled once a frame).
struct WaitMoment {
    enum class Clock { AnyFrame, Game, Real };
    Clock clock = Clock::AnyFrame;
    double at = 0;
};

// When the engine next needs a frame, gathered between frames from everything
// that changes without input: every frame while something moves or polls, a
// moment of game time (reached only while game time runs), a moment of real
// time, or never. Input wakes the engine on its own.
class WakePlan {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void EveryFrame() { everyFrame_ = true; }
    // Every frame, but only while game time runs: motion on physics steps and
    // clips in game time stand still at time scale 0.
    void WhileGameTimeRuns() { whileGameTimeRuns_ = true; }
    void AtGameTime(double moment);
    void AtRealTime(double moment);
    void Add(const WaitMoment& wait);

    // Real seconds from now until the first wake: 0 for the next frame,
    // kNever when nothing but input can change anything.
    double SecondsFromNow() const;

private:
    bool everyFrame_ = false;
    bool whileGameTimeRuns_ = false;
    double gameMoment_ = kNever;
    double realMoment_ = kNever;
};

}  // namespace engine
