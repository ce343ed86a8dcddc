/*
 * Requests wake-ups only while a level is in play, and has the object's motion smoothed from the
 * moment the component is enabled until it is disabled.
 */
#include "level/TableMotion.h"

#include "level/CardMotion.h"
#include "platform/Engine.h"
#include "platform/WakePlan.h"

namespace zintra {

void TableMotion::PlanWake(engine::WakePlan& plan) const {
    if (LevelInPlay() != nullptr) {
        plan.WhileGameTimeRuns();
    }
}

void TableMotion::OnEnable() {
    engine::Engine::Current().motionSmoothing().Follow(gameObject());
}

void TableMotion::OnDisable() {
    engine::Engine::Current().motionSmoothing().Unfollow(gameObject());
}

}  // namespace zintra
