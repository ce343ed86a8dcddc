/*
 * Keeps a component's enabled state and passes its sequences and delayed calls to the current
 * engine, which stores them under the component as key. Delayed calls come back through
 * CallOperation, which looks the name up in the type's table.
 */
#include "platform/Component.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace engine {

// An engine may already be gone when a component dies, hence the test. Otherwise its sequences and
// delayed calls are withdrawn before the object disappears.
Component::~Component() {
    if (Engine::HasCurrent()) {
        Engine::Current().sequences().StopAllOf(*this);
        Engine::Current().delayedCalls().Cancel(*this);
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is already stored, but no step runs while the component is unattached, inactive or
    // not yet created.
    if (owner_ == nullptr || !owner_->activeInHierarchy() || !created_) {
        return;
    }
    const Engine::StepScope steps(Engine::Current());
    if (enabled) {
        OnEnable();
        // A component enabled before its first-frame step has run still needs that step queued.
        if (!firstFrameDone_) {
            Engine::Current().QueueFirstFrame(*this);
        }
    } else {
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

bool Component::CallOperation(std::string_view name, const OperationArgument& argument) {
    // The table's operations expect the concrete type, so asTarget converts the pointer before the
    // call.
    const auto* operation = type_->info->FindOperation(name);
    if (operation == nullptr) {
        return false;
    }
    (*operation)(type_->asTarget(this), argument);
    return true;
}

void Component::StartSequence(Sequence sequence) {
    Engine::Current().sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    Engine::Current().sequences().StopAllOf(*this);
}

void Component::Invoke(std::string operation, float delaySeconds, OperationArgument argument) {
    // The name is not checked here; an unknown one is only reported when the call falls due.
    Engine::Current().delayedCalls().Add(*this, std::move(operation), delaySeconds,
                                         std::move(argument));
}

void Component::CancelInvoke() {
    Engine::Current().delayedCalls().Cancel(*this);
}

void Component::CancelInvoke(std::string_view operation) {
    Engine::Current().delayedCalls().Cancel(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const {
    return Engine::Current().delayedCalls().IsPending(*this, operation);
}

}  // namespace engine
