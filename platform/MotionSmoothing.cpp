/*
 * Records how far followed objects and their direct children moved in the last physics step, and
 * draws them part of the way back along that change. Each physics step runs between
 * BeforePhysicsStep and AfterPhysicsStep, and each drawing between ShowBetweenSteps and
 * RestoreSteps. The records in moved_ link the two pairs and are rebuilt at every step, so when
 * several steps run before a drawing only the last one counts.
 */
#include "platform/MotionSmoothing.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace engine {
namespace {

// The shortest way round: a turn kept within one revolution wraps at 360.
float TurnBetween(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder gives +20 instead of nearly a full
    // turn back.
    return std::remainder(to - from, 360.0f);
}

}  // namespace

void MotionSmoothing::Follow(GameObject& object) {
    // A second entry for the same object would be shifted back twice while drawing, so following
    // again does nothing.
    const bool known = std::any_of(followed_.begin(), followed_.end(),
                                   [&object](const auto& h) { return h.Get() == &object; });
    if (!known) {
        followed_.emplace_back(&object);
    }
}

void MotionSmoothing::Unfollow(const GameObject& object) {
    std::erase_if(followed_, [&object](const auto& h) { return h.Get() == &object; });
    // The records of the object and its children go too, so smoothing stops at once and not at the
    // next physics step.
    std::erase_if(moved_, [&object](const Moved& m) {
        const GameObject* o = m.object.Get();
        return o == nullptr || o == &object || o->parent() == &object;
    });
}

void MotionSmoothing::BeforePhysicsStep() {
    std::erase_if(followed_, [](const auto& h) { return h.Get() == nullptr; });
    moved_.clear();
    for (const auto& handle : followed_) {
        GameObject* root = handle.Get();
        moved_.push_back({root, {root->rect().position, root->rect().rotation}, {}, {}});
        // A child's rectangle is relative to its parent, so its own movement needs a record
        // besides the parent's.
        for (int i = 0; i < root->ChildCount(); ++i) {
            GameObject* child = root->GetChild(i);
            moved_.push_back({child, {child->rect().position, child->rect().rotation}, {}, {}});
        }
    }
}

void MotionSmoothing::AfterPhysicsStep() {
    for (Moved& moved : moved_) {
        if (const GameObject* object = moved.object.Get()) {
            const RectTransform& rect = object->rect();
            moved.step = {{rect.position.x - moved.before.position.x,
                           rect.position.y - moved.before.position.y,
                           rect.position.z - moved.before.position.z},
                          TurnBetween(moved.before.rotation, rect.rotation)};
        }
    }
}

void MotionSmoothing::ShowBetweenSteps(double fraction) {
    // With fraction 0.25 the pose lies 0.75 of a step behind: a latest x of 10 after a step of 4
    // is drawn at 7. The clamp keeps the pose between the two states.
    const float behind = 1.0f - static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    for (Moved& moved : moved_) {
        if (GameObject* object = moved.object.Get()) {
            RectTransform& rect = object->rect();
            // Taken from the rectangle now and not at the physics step, so changes that logic made
            // since then survive RestoreSteps.
            moved.latest = {rect.position, rect.rotation};
            rect.position = {rect.position.x - moved.step.position.x * behind,
                             rect.position.y - moved.step.position.y * behind,
                             rect.position.z - moved.step.position.z * behind};
            rect.rotation -= moved.step.rotation * behind;
        }
    }
}

// Needs ShowBetweenSteps to have run on the same records, since latest holds zeros before that.
// Copying the saved pose back avoids the rounding that adding the shift again would bring.
void MotionSmoothing::RestoreSteps() {
    for (const Moved& moved : moved_) {
        if (GameObject* object = moved.object.Get()) {
            object->rect().position = moved.latest.position;
            object->rect().rotation = moved.latest.rotation;
        }
    }
}

}  // namespace engine
