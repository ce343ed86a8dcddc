#include "menu/KidsLock.h"

#include <algorithm>
#include <string>

#include "menu/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/ScreenMapping.h"

namespace zintra {
namespace {

bool IsLockControl(const engine::GameObject* object) {
    return object != nullptr && object->name() == KidsLock::kControlName;
}

// Whether the point lies on the lock control or on something drawn inside it.
bool OverLockControl(engine::Vec2 screenPoint) {
    const engine::Vec2 point = engine::ScreenMapping::Current().ToCanvas(screenPoint);
    for (const engine::GameObject* hit =
             engine::TopmostCatcherAt(engine::Engine::Current().SceneRoot(), point);
         hit != nullptr; hit = hit->parent()) {
        if (IsLockControl(hit)) {
            return true;
        }
    }
    return false;
}

const engine::GameObject* SelectedElement() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr ? events->selected() : nullptr;
}

}  // namespace

void KidsLock::OnFrame() {
    FollowHoldingTouch();
    if (!HoldsControl()) {
        timeElapsed = 0;
        timer = 0;
        return;
    }
    timeElapsed += engine::Time::DeltaTime();
    engine::Log::Debug("Time Pressed: " + std::to_string(timeElapsed - timer));
    if (timeElapsed - timer > delay) {
        timeElapsed = 0;
        timer = 0;
        if (SettingsManager::instance != nullptr) {
            SettingsManager::instance->OpenSettingsKidsLock();
        }
    }
}

// A touch that goes down on the control holds it until it lifts or leaves the
// control; coming back over it does not hold it again.
void KidsLock::FollowHoldingTouch() {
    const auto& touches = engine::Input::Touches();
    if (holdingTouch_) {
        const auto held =
            std::find_if(touches.begin(), touches.end(),
                         [this](const engine::Touch& t) { return t.id == *holdingTouch_; });
        const bool stays = held != touches.end() && held->phase != engine::TouchPhase::Ended &&
                           held->phase != engine::TouchPhase::Cancelled &&
                           OverLockControl(held->position);
        if (!stays) {
            holdingTouch_.reset();
        }
    }
    for (const engine::Touch& touch : touches) {
        if (!holdingTouch_ && touch.phase == engine::TouchPhase::Began &&
            OverLockControl(touch.position)) {
            holdingTouch_ = touch.id;
        }
    }
}

// Exactly one finger on the screen, the one that holds the selected control:
// a tap on the lock leaves it selected, and a finger put down elsewhere
// afterwards must not count as holding it.
bool KidsLock::HoldsControl() const {
    return engine::Input::TouchCount() == 1 && IsLockControl(SelectedElement()) &&
           holdingTouch_ == engine::Input::GetTouch(0).id;
}

}  // namespace zintra
