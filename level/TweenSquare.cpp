/*
 * Moves each child along the edges of a square, one physics step at a time. No progress is stored:
 * NextCorner derives the heading from the position alone, so a change of direction takes effect in
 * the middle of an edge. The one-time rounding and the exact landing in MoveTowards keep
 * coordinates equal to the corners', which NextCorner's comparisons rely on.
 */
#include "level/TweenSquare.h"

#include <cmath>

#include "level/CardMotion.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace zintra {
namespace {

// Straight towards the target by at most maxDistance, landing on it exactly
// when it is nearer.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxDistance) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= maxDistance || distance == 0) {
        return to;
    }
    return {from.x + dx / distance * maxDistance, from.y + dy / distance * maxDistance};
}

// Halfway values go to the even neighbour.
float RoundHalfToEven(float value) {
    // The remainder of 2.5 is 0.5, giving 2; that of 3.5 is -0.5, giving 4.
    return value - std::remainder(value, 1.0f);
}

}  // namespace

void TweenSquare::OnPhysicsStep() {
    const LevelManager* level = LevelInPlay();
    if (level == nullptr) {
        return;
    }
    if (!rounded) {
        SnapChildrenToWholeUnits();
        rounded = true;
    }
    step = speed * engine::Time::PhysicsDeltaTime();
    const bool anticlockwise = AfterOddHits(*level);
    engine::GameObject& object = gameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::Vec3& position = object.GetChild(i)->rect().position;
        const engine::Vec2 here{position.x, position.y};
        // A child 4 units from its corner with a step of 6 stops on the corner; the other 2 units
        // are dropped.
        const engine::Vec2 next = MoveTowards(here, NextCorner(here, anticlockwise), step);
        position = {next.x, next.y, 0};
    }
}

// A corner fails the test of the edge that ends there and passes on to the next: clockwise, (400,
// 400) is not left of topRight, so it heads for bottomRight. The last return serves the remaining
// edge and also positions off the path.
engine::Vec2 TweenSquare::NextCorner(engine::Vec2 p, bool anticlockwise) const {
    if (anticlockwise) {
        if (p.y == topLeft.y && p.x > topLeft.x) {
            return topLeft;
        }
        if (p.x == topLeft.x && p.y > bottomLeft.y) {
            return bottomLeft;
        }
        if (p.y == bottomLeft.y && p.x < bottomRight.x) {
            return bottomRight;
        }
        return topRight;
    }
    if (p.y == topLeft.y && p.x < topRight.x) {
        return topRight;
    }
    if (p.x == topRight.x && p.y > bottomRight.y) {
        return bottomRight;
    }
    if (p.y == bottomRight.y && p.x > bottomLeft.x) {
        return bottomLeft;
    }
    return topLeft;
}

void TweenSquare::SnapChildrenToWholeUnits() {
    engine::GameObject& object = gameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        engine::Vec3& position = object.GetChild(i)->rect().position;
        position = {RoundHalfToEven(position.x), RoundHalfToEven(position.y), 0};
    }
}

}  // namespace zintra
