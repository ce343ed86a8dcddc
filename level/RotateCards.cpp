#include "level/RotateCards.h"

#include <cmath>

#include "level/CardMotion.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace zintra {
namespace {

constexpr float kDegreesPerSecond = 30;
constexpr float kStartDelaySeconds = 2;

// Degrees on the screen: the object's own turn and those of its ancestors.
float TurnOnScreen(const engine::GameObject& object) {
    float degrees = 0;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        degrees += o->rect().rotation;
    }
    return degrees;
}

}  // namespace

void RotateCards::OnPhysicsStep() {
    const LevelManager* level = LevelInPlay();
    if (level == nullptr) {
        return;
    }
    const float dt = engine::Time::PhysicsDeltaTime();
    timeElapsed += dt;
    if (timeElapsed < kStartDelaySeconds) {
        return;
    }
    engine::GameObject& object = gameObject();
    const bool isLayout = object.name() == "Cards";
    const float rate = AfterOddHits(*level) == isLayout ? kDegreesPerSecond : -kDegreesPerSecond;
    // Kept within one turn so that precision does not wear away in long levels.
    object.rect().rotation = std::fmod(object.rect().rotation + rate * dt, 360.0f);
    if (faceUpWhileRotating) {
        KeepChildrenUpright();
    }
}

void RotateCards::KeepChildrenUpright() {
    engine::GameObject& object = gameObject();
    const float counterTurn = -TurnOnScreen(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        object.GetChild(i)->rect().rotation = counterTurn;
    }
}

}  // namespace zintra
