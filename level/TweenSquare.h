#pragma once

#include "level/TableMotion.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Sends the direct children of its object round a square path while the
// level runs after its preview: clockwise after an even number of hits,
// anticlockwise after an odd number. The children are expected to stand on
// the path; a child is on an edge only when its coordinate equals the
// corners' exactly.
class TweenSquare : public TableMotion {
public:
    // Corners of the path, in the object's local coordinates.
    engine::Vec2 topLeft{-400, 400};
    engine::Vec2 topRight{400, 400};
    engine::Vec2 bottomRight{400, -400};
    engine::Vec2 bottomLeft{-400, -400};
    // Distance per second along the path.
    float speed = 300;

    // The corner a child at this position heads for.
    engine::Vec2 NextCorner(engine::Vec2 position, bool anticlockwise) const;

    static void Describe(engine::TypeDescription<TweenSquare>& d) {
        d.Field("topLeft", &TweenSquare::topLeft)
            .Field("topRight", &TweenSquare::topRight)
            .Field("bottomRight", &TweenSquare::bottomRight)
            .Field("bottomLeft", &TweenSquare::bottomLeft)
            .Field("speed", &TweenSquare::speed);
    }

protected:
    void OnPhysicsStep() override;

private:
    // Whole-number positions make the exact comparisons with the corners hold.
    void SnapChildrenToWholeUnits();

    float step = 0;
    bool rounded = false;
};

}  // namespace zintra
