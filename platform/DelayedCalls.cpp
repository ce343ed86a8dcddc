/*
 * Stores calls by operation name and runs those whose game time has come, in the order they were
 * added rather than by due time. Cancelling only marks a call, and RunDue erases the marked ones
 * at its end, so operations may add or cancel calls while it loops.
 */
#include "platform/DelayedCalls.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {
// Keeps rounding in the game clock from delaying a call by a frame: 0.5 s asked at 2.0 is due at
// 2.499999999.
constexpr double kTolerance = 1e-9;
}  // namespace

void DelayedCalls::Add(Component& target, std::string operation, double delaySeconds,
                       OperationArgument argument) {
    calls_.push_back({&target, std::move(operation), std::move(argument),
                      Time::GameTime() + delaySeconds - kTolerance});
}

void DelayedCalls::Cancel(const Component& target) {
    for (auto& call : calls_) {
        if (call.target.Get() == &target) {
            call.cancelled = true;
        }
    }
}

void DelayedCalls::Cancel(const Component& target, std::string_view operation) {
    for (auto& call : calls_) {
        if (call.target.Get() == &target && call.operation == operation) {
            call.cancelled = true;
        }
    }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.target.Get() == &target && call.operation == operation;
    });
}

void DelayedCalls::PlanWake(WakePlan& plan) const {
    for (const Call& call : calls_) {
        if (!call.cancelled) {
            plan.AtGameTime(call.due);
        }
    }
}

void DelayedCalls::RunDue() {
    // Calls added by a call that runs now wait for a later frame; a call that
    // is cancelled by one running before it does not run.
    const std::size_t count = calls_.size();
    // Indexed because an operation may add calls and make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || Time::GameTime() < calls_[i].due) {
            continue;
        }
        // Marked before it runs, so IsPending is already false inside the operation, and a repeat
        // it asks for is a new entry.
        calls_[i].cancelled = true;
        // Copied for the same reason: a reference could dangle while the operation runs.
        const Call call = calls_[i];
        Component* target = call.target.Get();
        // A target that no longer exists is skipped without an error.
        if (target != nullptr && !target->CallOperation(call.operation, call.argument)) {
            Log::Error("Delayed call " + call.operation + " names no operation");
        }
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine
