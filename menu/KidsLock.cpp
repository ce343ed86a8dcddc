#include "menu/KidsLock.h"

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
    if (!HoldsControl()) {
        Reset();
        return;
    }
    timeElapsed += engine::Time::DeltaTime();
    engine::Log::Debug("Time Pressed: " + std::to_string(timeElapsed - timer));
    if (timeElapsed - timer > delay) {
        Reset();
        if (SettingsManager::instance != nullptr) {
            SettingsManager::instance->OpenSettingsKidsLock();
        }
    }
}

// One finger, down since it began on the selected lock control and still
// over it. A tap on the lock leaves it selected; a finger put down elsewhere
// afterwards must not count as holding it.
bool KidsLock::HoldsControl() {
    if (engine::Input::TouchCount() != 1 || !IsLockControl(SelectedElement())) {
        return false;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        holdingTouch_ = touch.id;
    }
    const bool down =
        touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled;
    return holdingTouch_ == touch.id && down && OverLockControl(touch.position);
}

void KidsLock::Reset() {
    timeElapsed = 0;
    timer = 0;
    holdingTouch_.reset();
}

}  // namespace zintra
