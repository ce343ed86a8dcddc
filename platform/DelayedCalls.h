#pragma once

#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/WakePlan.h"
#include "platform/reflection/Operation.h"

namespace engine {

class Component;

// Operations called by name after a delay of game time.
class DelayedCalls {
public:
    void Add(Component& target, std::string operation, double delaySeconds,
             OperationArgument argument);
    void Cancel(const Component& target);
    void Cancel(const Component& target, std::string_view operation);
    bool IsPending(const Component& target, std::string_view operation) const;
    void RunDue();
    // The moments the pending calls fall due.
    void PlanWake(WakePlan& plan) const;
    void Clear() { calls_.clear(); }

private:
    struct Call {
        Handle<Component> target;
        std::string operation;
        OperationArgument argument;
        double due;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace engine
