#pragma once

#include <cassert>
#include <string>
#include <string_view>

#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/WakePlan.h"
#include "platform/reflection/Operation.h"

namespace engine {

class GameObject;
struct ComponentType;

// Logic attached to a scene object. The engine calls the steps below; each
// comment says when it runs. A component lives as long as its object, or until
// it is destroyed itself (at the end of that frame).
class Component : public Object {
public:
    ~Component() override;

    // Set before any step runs: a constructor cannot reach its object yet.
    GameObject& gameObject() const {
        assert(owner_ != nullptr && "a component reaches its object once it is added");
        return *owner_;
    }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    // Runs the enable or disable step when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const { return destroyPending_; }

    // An operation from this type's table; false when it has none by that name.
    [[nodiscard]] bool CallOperation(std::string_view name, const OperationArgument& argument = {});

    // Runs the sequence until its first wait; does nothing while the object is
    // inactive. Deactivating or destroying the object stops it for good.
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    // The named operation after that many seconds of game time.
    void Invoke(std::string operation, float delaySeconds, OperationArgument argument = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // Wake planning: between frames, when the window would otherwise sleep
    // until input, on started components of active objects. A component whose
    // steps change anything without input (it moves, plays, glides) tells the
    // plan when it next needs a frame; sequences and delayed calls are planned
    // by the engine. Reads state only.
    virtual void PlanWake(WakePlan& /*plan*/) const {}

protected:
    Component() = default;

    // Creation step: once, when the object first becomes effectively active,
    // before its enable step; components of the same object in their order.
    // Other objects of the same scene exist but may not be created yet.
    virtual void OnCreate() {}
    // Enable step: after creation and at every later activation.
    virtual void OnEnable() {}
    // First-frame step: once, at the start of the frame after creation, before
    // the first per-frame tick; every creation step of that batch has run.
    virtual void OnFirstFrame() {}
    // Physics step: each fixed 0.02 s of game time, before the per-frame ticks.
    virtual void OnPhysicsStep() {}
    // Per-frame tick.
    virtual void OnFrame() {}
    // Late pass: after every per-frame tick and due sequence of the frame.
    virtual void OnLatePass() {}
    // Disable step: at each deactivation and before destruction. Sequences of
    // this component have already been stopped when the object deactivates.
    virtual void OnDisable() {}
    // Destruction step: last, once, for components that were created.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool firstFrameDone_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
