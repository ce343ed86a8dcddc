#pragma once

#include <cstdint>

#include "menu/SwipeDirection.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// Turns the first touch of each gesture into direction flags, once a frame in
// the late pass: the flags of a gesture that ends in frame k are read by the
// per-frame ticks of frame k + 1 and cleared by that frame's own pass.
class SwipeDetector : public engine::Component {
public:
    // The last detector created.
    static inline engine::Handle<SwipeDetector> instance;

    // Written only by the detector.
    SwipeDirection Direction = SwipeDirection::None;
    std::int32_t fingerCount = 1;
    engine::Vec3 touchPosition;
    // Screen pixels a swipe must exceed; set from the screen at creation.
    float swipeResistanceX = 50;
    float swipeResistanceY = 100;
    engine::Vec2 startPos;
    engine::Vec2 deltaSwipeDirection;
    bool isDirection = false;
    bool canSwipe = false;

    static void Describe(engine::TypeDescription<SwipeDetector>& d) {
        d.Field("Direction", &SwipeDetector::Direction)
            .Field("fingerCount", &SwipeDetector::fingerCount)
            .Field("touchPosition", &SwipeDetector::touchPosition)
            .Field("swipeResistanceX", &SwipeDetector::swipeResistanceX)
            .Field("swipeResistanceY", &SwipeDetector::swipeResistanceY)
            .Field("startPos", &SwipeDetector::startPos)
            .Field("deltaSwipeDirection", &SwipeDetector::deltaSwipeDirection)
            .Field("isDirection", &SwipeDetector::isDirection)
            .Field("canSwipe", &SwipeDetector::canSwipe);
    }

protected:
    // Creation: thresholds of a third of the screen's width and a sixth of its
    // height, then this detector becomes the shared one.
    void OnCreate() override;
    // Late pass: after every tick, so that readers see a whole frame's flags.
    void OnLatePass() override;

private:
    void EndGesture(engine::Vec2 position);
};

}  // namespace zintra
