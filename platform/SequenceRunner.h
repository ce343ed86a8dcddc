#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/WakePlan.h"

namespace engine {

class Component;

// One started sequence: the root coroutine and the innermost one, which is
// the one waiting.
struct SequenceState {
    Handle<Component> owner;
    const Component* ownerAddress = nullptr;
    Sequence::CoroutineHandle root;
    Sequence::CoroutineHandle leaf;
    std::function<bool()> ready;
    WaitMoment moment;
    // A wait never ends in the frame it began: the earliest is the next frame.
    std::int64_t waitFrame = 0;
    int resumeDepth = 0;
    bool finished = false;
    bool stopped = false;
};

// Runs the sequences of all components. A stopped sequence's frames are
// destroyed at once unless it is running, in which case as soon as it yields.
class SequenceRunner {
public:
    ~SequenceRunner();

    // Runs the sequence until its first wait; nothing when the owner's object
    // is inactive.
    void Start(Component& owner, Sequence sequence);
    void StopAllOf(const Component& owner);
    void StopAll();
    // Resumes every sequence whose wait is over.
    void ResumeDue();
    std::size_t RunningCount() const;
    // The moments the running sequences' waits can end.
    void PlanWake(WakePlan& plan) const;

private:
    void Resume(SequenceState& state);
    void Sweep();
    static void DestroyFrames(SequenceState& state);

    std::vector<std::unique_ptr<SequenceState>> states_;
    int tickDepth_ = 0;
};

}  // namespace engine
