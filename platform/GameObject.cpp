/*
 * Implements the nodes of the scene tree and the rules for switching them on and off. A parent
 * owns its children and components, and a child points back without owning. AdoptChild and
 * ReleaseChild change ownership only; their callers then activate or deactivate the subtree, which
 * runs the component steps. Below the scene root, an object turns active only when its own switch
 * and its parent are both on. Steps may rearrange the tree, so walks list handles first and test
 * each entry again on its turn.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Components go first: their destructors may still look at their children.
GameObject::~GameObject() {
    // No component steps are called from here; Engine::DestroyNow runs them before it releases an
    // object.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// Returns the first match among direct children, inactive ones included, unlike Engine::Find.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const auto piece = path.substr(0, slash);
        // An empty piece stays where it is, so "A//B" equals "A/B" and an empty path returns this
        // object itself.
        current = piece.empty() ? current : current->FindChild(piece);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

int GameObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The index is the place after removal: in A, B, C, moving A to 1 first leaves B, C and then gives
// B, A, C. A negative index means the front and one past the end means last. No steps run.
void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const auto from = static_cast<std::size_t>(SiblingIndex());
    assert(siblings[from].get() == this && "an object is among its parent's children");
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    const auto to =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

// Starts at the parent, so an object is not its own ancestor; callers that care test for equality
// themselves.
bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* up = other.parent_; up != nullptr; up = up->parent_) {
        if (up == this) {
            return true;
        }
    }
    return false;
}

const GameObject& GameObject::TopOfTree() const {
    const GameObject* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

// Gives null both for objects in the scene and for detached ones; only a tree topped by a
// prototype counts as a template.
const GameObject* GameObject::TemplateRoot() const {
    const GameObject& top = TopOfTree();
    return top.isPrototype_ ? &top : nullptr;
}

bool GameObject::EnsureInScene(std::string_view action) const {
    const GameObject& top = TopOfTree();
    if (top.isSceneRoot_) {
        return true;
    }
    const std::string why = top.isPrototype_ ? " belongs to template " + top.name_
                                             : std::string(" is not in the scene");
    Log::Error(std::string(action) + ": " + name_ + why);
    return false;
}

void GameObject::SetParent(GameObject* parent, int index) {
    // A null parent is ignored and does not mean the scene root.
    if (parent == nullptr || !EnsureInScene("SetParent") || !parent->EnsureInScene("SetParent")) {
        return;
    }
    // The root has no parent to be released from, so the move below would use a null pointer.
    if (isSceneRoot_) {
        Log::Error("SetParent: the scene root cannot move");
        return;
    }
    if (parent == parent_) {
        // Under the same parent only the order can change, and a negative index leaves even that
        // alone.
        if (index >= 0) {
            SetSiblingIndex(index);
        }
        return;
    }
    if (parent == this || IsAncestorOf(*parent)) {
        Log::Error("SetParent: " + name_ + " cannot move under itself or its descendant " +
                   parent->name_);
        return;
    }
    // Remembered before the move, since steps run only if the state really changes: going from one
    // active parent to another runs none, while going under an inactive one runs the disable
    // steps.
    const bool wasActive = activeInHierarchy_;
    parent->AdoptChild(parent_->ReleaseChild(this), index);
    const bool nowActive = activeSelf_ && parent->activeInHierarchy_;
    if (wasActive && !nowActive) {
        PropagateDeactivation();
    } else if (!wasActive && nowActive) {
        PropagateActivation();
    }
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    assert(child != nullptr && child->parent_ == nullptr && "a child has one owner");
    assert(!child->IsAncestorOf(*this) && child.get() != this && "the tree has no cycles");
    GameObject* raw = child.get();
    raw->parent_ = this;
    // A negative or too large index appends. The active state is left to the caller.
    if (index < 0 || index >= ChildCount()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    return raw;
}

// Hands ownership to the caller, so dropping the result deletes the child with its subtree. Gives
// null when the object is not a child of this one.
std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& owned) { return owned.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    auto released = std::move(*it);
    children_.erase(it);
    released->parent_ = nullptr;
    return released;
}

void GameObject::ActivateIfParentActive() {
    // An object that is already active is left alone, so repeated calls do not run its enable
    // steps twice.
    if (!activeInHierarchy_ && activeSelf_ && parent_ != nullptr && parent_->activeInHierarchy_) {
        PropagateActivation();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    if (const GameObject* prototype = TemplateRoot()) {
        Log::Error("SetActive: " + name_ + " belongs to template " + prototype->name_);
        return;
    }
    // The switch is kept even under an inactive parent, where no steps run; it counts when
    // PropagateActivation later reaches this object.
    activeSelf_ = active;
    const bool parentActive = parent_ != nullptr && parent_->activeInHierarchy_;
    if (!parentActive) {
        return;
    }
    if (active) {
        PropagateActivation();
    } else {
        PropagateDeactivation();
    }
}

void GameObject::CollectSubtree(std::vector<Handle<GameObject>>& out) const {
    // Lists a parent before its children. Activation depends on this, because it tests the
    // parent's state before switching on a child.
    out.emplace_back(this);
    for (const auto& child : children_) {
        child->CollectSubtree(out);
    }
}

// The subtree is listed first, since steps may add, move or deactivate objects;
// each object is checked again when its turn comes. Inactive objects are
// listed too: an enable step may switch on a descendant that comes later.
void GameObject::PropagateActivation() {
    const Engine::StepScope steps(Engine::Current());
    std::vector<Handle<GameObject>> order;
    CollectSubtree(order);
    for (const auto& handle : order) {
        GameObject* object = handle.Get();
        // For A with child B, A is switched on first and B then passes the parent test. If a step
        // of A turns B off, or has already activated it, B is skipped here.
        if (object == nullptr || object->activeInHierarchy_ || !object->activeSelf_ ||
            object->parent_ == nullptr || !object->parent_->activeInHierarchy_) {
            continue;
        }
        object->activeInHierarchy_ = true;
        object->RunEnableSteps();
    }
}

// A disable step may move a later object out of this subtree: that one keeps
// the state of its new place.
void GameObject::PropagateDeactivation() {
    const Engine::StepScope steps(Engine::Current());
    std::vector<Handle<GameObject>> order;
    CollectSubtree(order);
    for (const auto& handle : order) {
        GameObject* object = handle.Get();
        if (object == nullptr || !object->activeInHierarchy_ ||
            (object != this && !IsAncestorOf(*object))) {
            continue;
        }
        // Cleared before the steps, so components already find their object inactive in OnDisable.
        object->activeInHierarchy_ = false;
        object->RunDisableSteps();
    }
}

std::vector<Handle<Component>> GameObject::ComponentHandles() const {
    std::vector<Handle<Component>> handles;
    handles.reserve(components_.size());
    for (const auto& component : components_) {
        handles.emplace_back(component.get());
    }
    return handles;
}

void GameObject::RunEnableSteps() {
    // A component added by one of these steps is missing from the snapshot, but AddComponent runs
    // its steps itself because the object is already active.
    std::vector<Handle<Component>> snapshot = ComponentHandles();
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Component* component = snapshot[i].Get();
        if (component == nullptr || !activeInHierarchy_) {
            continue;
        }
        // Creation happens once and also for disabled components. Each component is created and
        // enabled before the next one is created.
        if (!component->created_) {
            component->created_ = true;
            component->OnCreate();
        }
        // Tested after OnCreate, which may have disabled the component, deactivated the object or
        // asked for destruction.
        if (component->enabled_ && activeInHierarchy_ && !component->destroyPending_) {
            component->OnEnable();
            if (!component->firstFrameDone_) {
                Engine::Current().QueueFirstFrame(*component);
            }
        }
    }
}

void GameObject::RunDisableSteps() {
    std::vector<Handle<Component>> snapshot = ComponentHandles();
    for (const auto& handle : snapshot) {
        Component* component = handle.Get();
        if (component == nullptr || !component->created_) {
            continue;
        }
        // Sequences stop even when the component is disabled; OnDisable goes only to enabled ones.
        // Components never created are passed over, as they have started nothing.
        component->StopAllSequences();
        if (component->enabled_) {
            component->OnDisable();
        }
    }
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.create) {
        Log::Error("Component type " + type.name + " cannot be created");
        return nullptr;
    }
    auto owned = type.create();
    Component* component = owned.get();
    component->owner_ = this;
    // Keeps the address of the type, so the ComponentType must outlive the component.
    component->type_ = &type;
    components_.push_back(std::move(owned));
    // On an inactive object the steps wait for RunEnableSteps, which finds created_ still false.
    if (activeInHierarchy_) {
        const Engine::StepScope steps(Engine::Current());
        component->created_ = true;
        component->OnCreate();
        if (component->enabled_ && activeInHierarchy_) {
            component->OnEnable();
            Engine::Current().QueueFirstFrame(*component);
        }
    }
    return component;
}

bool GameObject::SendMessage(std::string_view operation, const OperationArgument& argument) {
    bool received = false;
    std::vector<Handle<Component>> snapshot = ComponentHandles();
    for (const auto& handle : snapshot) {
        if (Component* component = handle.Get()) {
            // The call stands before the "or", so later components get the operation even after
            // one has accepted it.
            received = component->CallOperation(operation, argument) || received;
        }
    }
    if (!received) {
        Log::Error("SendMessage " + std::string(operation) + " has no receiver on " + name_);
    }
    return received;
}

}  // namespace engine
