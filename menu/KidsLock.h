#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The parental lock: holding the control named "KidsLock" with one finger for
// longer than `delay` seconds unfolds the settings column. Only a finger that
// went down on the control and stays over it counts; lifting it, sliding off
// or adding a second finger starts the count again from zero.
class KidsLock : public engine::Component {
public:
    static constexpr const char* kControlName = "KidsLock";

    float delay = 2;
    float timeElapsed = 0;
    float timer = 0;

    static void Describe(engine::TypeDescription<KidsLock>& d) {
        d.Field("delay", &KidsLock::delay)
            .Field("timeElapsed", &KidsLock::timeElapsed)
            .Field("timer", &KidsLock::timer);
    }

protected:
    // Per frame, after the UI has taken the frame's touches.
    void OnFrame() override;

private:
    void FollowHoldingTouch();
    bool HoldsControl() const;

    // The touch that went down on the control; none while no hold runs.
    std::optional<int> holdingTouch_;
};

}  // namespace zintra
