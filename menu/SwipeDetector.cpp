/*
 * Measures a swipe as the distance between where the first touch began and where it ended.
 * OnCreate sets the thresholds and enables detection; while it is enabled, each OnLatePass clears
 * Direction, then notes a start position or has EndGesture set the new flags.
 */
#include "menu/SwipeDetector.h"

#include <cmath>

#include "platform/Input.h"

namespace zintra {

void SwipeDetector::OnCreate() {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    // Whole pixels, truncated as integers: 1081 wide gives 360.
    const std::int32_t thirdOfWidth = static_cast<std::int32_t>(screen.x) / 3;
    const std::int32_t sixthOfHeight = static_cast<std::int32_t>(screen.y) / 6;
    swipeResistanceX = static_cast<float>(thirdOfWidth);
    swipeResistanceY = static_cast<float>(sixthOfHeight);
    instance = this;
    // With zero, the count test would pass without a touch and GetTouch(0) would be asked for one.
    if (fingerCount <= 0) {
        fingerCount = 1;
    }
    canSwipe = true;
}

void SwipeDetector::OnLatePass() {
    if (!canSwipe) {
        return;
    }
    Direction = SwipeDirection::None;
    if (engine::Input::TouchCount() >= fingerCount) {
        const engine::Touch& first = engine::Input::GetTouch(0);
        if (first.phase == engine::TouchPhase::Ended) {
            EndGesture(first.position);
        } else if (first.phase == engine::TouchPhase::Began) {
            startPos = first.position;
            isDirection = false;
        }
    }
    isDirection = false;
}

void SwipeDetector::EndGesture(engine::Vec2 position) {
    isDirection = true;
    deltaSwipeDirection = {position.x - startPos.x, position.y - startPos.y};
    // Each axis is judged alone: on a 1080 by 1920 screen the thresholds are 360 and 320, so a
    // move of (400, -350) gives Right and Down, together 10.
    if (std::fabs(deltaSwipeDirection.x) > swipeResistanceX) {
        Direction |= deltaSwipeDirection.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }
    if (std::fabs(deltaSwipeDirection.y) > swipeResistanceY) {
        Direction |= deltaSwipeDirection.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    }
}

}  // namespace zintra
