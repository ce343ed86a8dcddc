/*
 * Keeps the started coroutines and resumes each one when its wait is over, as long as its owner's
 * object is still active. Stopping and finishing only set flags; Sweep then removes the flagged
 * states and destroys their frames, once neither the tick loop nor a coroutine is running. Two
 * depth counters guard this, so code inside a sequence may start or stop others.
 */
#include "platform/SequenceRunner.h"

#include <algorithm>
#include <exception>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

SequenceRunner::~SequenceRunner() {
    for (auto& state : states_) {
        DestroyFrames(*state);
    }
}

void SequenceRunner::Start(Component& owner, Sequence sequence) {
    if (!owner.gameObject().activeInHierarchy() || sequence.Done()) {
        return;
    }
    auto state = std::make_unique<SequenceState>();
    state->owner = &owner;
    state->ownerAddress = &owner;
    state->root = sequence.Release();
    state->leaf = state->root;
    // Must be set before Resume, since the first wait writes through it.
    state->root.promise().state = state.get();
    SequenceState& started = *state;
    states_.push_back(std::move(state));
    Resume(started);
    Sweep();
}

void SequenceRunner::StopAllOf(const Component& owner) {
    for (auto& state : states_) {
        // Compares addresses only, so the handle need not resolve any more.
        if (state->ownerAddress == &owner) {
            state->stopped = true;
        }
    }
    Sweep();
}

void SequenceRunner::StopAll() {
    for (auto& state : states_) {
        state->stopped = true;
    }
    Sweep();
}

void SequenceRunner::ResumeDue() {
    // Holds back Sweep, so that nothing is removed while the loop goes by index.
    ++tickDepth_;
    // Sequences started while resuming wait for the next frame.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count && i < states_.size(); ++i) {
        SequenceState& state = *states_[i];
        if (state.finished || state.stopped || state.waitFrame >= Time::FrameCount()) {
            continue;
        }
        Component* owner = state.owner.Get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            // An inactive owner ends the sequence for good; activating the object again does not
            // resume it.
            state.stopped = true;
            continue;
        }
        if (!state.ready || state.ready()) {
            Resume(state);
        }
    }
    --tickDepth_;
    Sweep();
}

std::size_t SequenceRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        states_.begin(), states_.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

void SequenceRunner::PlanWake(WakePlan& plan) const {
    for (const auto& state : states_) {
        if (!state->finished && !state->stopped) {
            plan.Add(state->moment);
        }
    }
}

void SequenceRunner::Resume(SequenceState& state) {
    // Cleared before resuming, because the coroutine may store its next wait during the call;
    // clearing afterwards would erase it.
    state.ready = nullptr;
    state.moment = {};
    ++state.resumeDepth;
    state.leaf.resume();
    --state.resumeDepth;
    // Errors of nested sequences arrive here through the root, unless a parent caught them.
    if (state.root.done()) {
        state.finished = true;
        if (const auto error = state.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Sequence stopped by an error: ") + e.what());
            } catch (...) {
                Log::Error("Sequence stopped by an unknown error");
            }
        }
    }
}

// Frames are destroyed only while no sequence runs: a stopped sequence may be
// the one on the stack.
void SequenceRunner::Sweep() {
    if (tickDepth_ > 0) {
        return;
    }
    // Called after every start and stop: most calls find nothing to remove.
    bool anyDone = false;
    for (const auto& state : states_) {
        if (state->resumeDepth > 0) {
            return;
        }
        anyDone = anyDone || state->finished || state->stopped;
    }
    if (!anyDone) {
        return;
    }
    // Taken out of states_ before a frame is destroyed: destructors in a frame can call back into
    // the runner and change the list.
    std::vector<std::unique_ptr<SequenceState>> done;
    auto keep = std::stable_partition(states_.begin(), states_.end(),
                                      [](const auto& s) { return !s->finished && !s->stopped; });
    std::move(keep, states_.end(), std::back_inserter(done));
    states_.erase(keep, states_.end());
    for (auto& state : done) {
        DestroyFrames(*state);
    }
}

void SequenceRunner::DestroyFrames(SequenceState& state) {
    if (state.root) {
        // Destroying the root frame also runs the destructors of its locals, including those of
        // nested Sequence objects it holds.
        auto root = std::exchange(state.root, {});
        root.destroy();
    }
}

}  // namespace engine
