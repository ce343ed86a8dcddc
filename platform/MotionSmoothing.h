#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace engine {

class GameObject;

// Draws objects that move on physics steps between their last two physics
// states, so that motion at the physics rate looks even at any frame rate.
// Logic never sees the drawn pose: it is put in place only while drawing.
class MotionSmoothing {
public:
    // The object and its direct children are drawn smoothed until Unfollow.
    void Follow(GameObject& object);
    void Unfollow(const GameObject& object);

    // Around each physics step.
    void BeforePhysicsStep();
    void AfterPhysicsStep();

    // Around drawing: fraction is how much of the next physics step has
    // already passed (0 draws the previous state, 1 the latest).
    void ShowBetweenSteps(double fraction);
    void RestoreSteps();

private:
    // Position and turn: what the movers change on their steps.
    struct Pose {
        Vec3 position;
        float rotation = 0;
    };
    struct Moved {
        Handle<GameObject> object;
        Pose before;
        Pose step;  // the change made by the last physics step
        Pose latest;
    };

    std::vector<Handle<GameObject>> followed_;
    std::vector<Moved> moved_;
};

}  // namespace engine
