#pragma once

#include "platform/Component.h"

namespace zintra {

// A component that moves its object on physics steps while a level is in
// play: it asks for every frame then and is drawn between physics steps.
class TableMotion : public engine::Component {
public:
    void PlanWake(engine::WakePlan& plan) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zintra
