#pragma once

#include "level/TableMotion.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Turns its object about the axis out of the screen at 30 degrees a second,
// starting 2 seconds after the level's preview has ended. The card layout
// "Cards" turns anticlockwise after an odd number of hits and clockwise after
// an even one; any other object turns the other way.
class RotateCards : public TableMotion {
public:
    // The children keep no rotation on the screen while the object turns.
    bool faceUpWhileRotating = true;

    static void Describe(engine::TypeDescription<RotateCards>& d) {
        d.Field("faceUpWhileRotating", &RotateCards::faceUpWhileRotating);
    }

protected:
    void OnPhysicsStep() override;

private:
    void KeepChildrenUpright();

    float timeElapsed = 0;
};

}  // namespace zintra
