#pragma once

#include <functional>

#include "platform/WakePlan.h"

namespace engine {

enum class RegionAnswer { InEEA, NotInEEA, Unknown };

// Whether the device is in the European Economic Area.
class Privacy {
public:
    using RegionCallback = std::function<void(RegionAnswer)>;

    virtual ~Privacy() = default;

    // Returns at once; the answer arrives in a later frame, on the main thread.
    virtual void CheckEEARegion(RegionCallback callback) = 0;

    // Once a frame, before the first-frame steps.
    virtual void Poll() {}
    virtual void PlanWake(WakePlan& /*plan*/) const {}
};

}  // namespace engine
