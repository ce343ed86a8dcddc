/*
 * Moves control between coroutines, their waits and the runner through one shared SequenceState. A
 * wait stores its condition and itself as the leaf, then suspends back to whoever resumed it. A
 * nested sequence becomes the leaf and runs at once, and hands back to its parent when it ends.
 */
#include "platform/Sequence.h"

#include "platform/SequenceRunner.h"
#include "platform/Time.h"

namespace engine {
namespace {
// Slack for rounding: ten steps of 0.1 add up to slightly less than 1, yet still reach the due
// time 1 - 1e-9.
constexpr double kTolerance = 1e-9;
}  // namespace

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(CoroutineHandle finishing) noexcept {
    auto& promise = finishing.promise();
    if (promise.continuation) {
        if (promise.state != nullptr) {
            promise.state->leaf = promise.continuation;
        }
        return promise.continuation;
    }
    if (promise.state != nullptr) {
        promise.state->finished = true;
    }
    return std::noop_coroutine();
}

// Needs the state pointer set already: Start sets it on the root, and NestedAwaiter passes it
// down.
void Sequence::WaitAwaiter::await_suspend(CoroutineHandle waiting) noexcept {
    SequenceState* state = waiting.promise().state;
    state->ready = std::move(ready);
    state->moment = moment;
    state->leaf = waiting;
    state->waitFrame = Time::FrameCount();
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(CoroutineHandle parent) noexcept {
    auto& promise = nested.promise();
    promise.state = parent.promise().state;
    promise.continuation = parent;
    promise.state->leaf = nested;
    return nested;
}

// A nested sequence that is already done comes here without suspending, so its error still reaches
// the parent.
void Sequence::NestedAwaiter::await_resume() const {
    if (nested && nested.promise().error) {
        std::rethrow_exception(nested.promise().error);
    }
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(WaitSeconds wait) {
    const double due = Time::GameTime() + wait.seconds - kTolerance;
    return {[due] { return Time::GameTime() >= due; }, {WaitMoment::Clock::Game, due}};
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(WaitRealSeconds wait) {
    const double due = Time::RealTime() + wait.seconds - kTolerance;
    return {[due] { return Time::RealTime() >= due; }, {WaitMoment::Clock::Real, due}};
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(NextFrame) {
    // The wait frame alone holds this back until the next frame.
    return {[] { return true; }};
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(WaitUntil wait) {
    return {std::move(wait.condition)};
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(WaitWhile wait) {
    return {[condition = std::move(wait.condition)] { return !condition(); }};
}

}  // namespace engine
