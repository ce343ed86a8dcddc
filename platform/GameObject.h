#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Handle.h"
#include "platform/RectTransform.h"
#include "platform/reflection/Operation.h"

namespace engine {

// A scene object: a name, a place in the tree, an own active flag, a rectangle
// and an ordered list of components. Children and components are owned.
//
// Only objects under the scene root take part in play. A template's prototype
// belongs to Resources and an object outside the tree belongs to whoever made
// it: moving, activating or destroying those is refused with an error line.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }

    // Tree.
    GameObject* parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] GameObject* GetChild(int index) const;
    // A direct child by name, active or not.
    [[nodiscard]] GameObject* FindChild(std::string_view name) const;
    // A descendant by slash-separated names, active or not.
    [[nodiscard]] GameObject* FindDescendant(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves this object under another (at the end, or at index), running the
    // enable or disable steps that the change of ancestors implies. Both must
    // be in the scene; a move under itself is refused.
    void SetParent(GameObject* parent, int index = -1);
    bool IsAncestorOf(const GameObject& other) const;

    // The root of the template prototype this object belongs to, if any.
    const GameObject* TemplateRoot() const;
    // Whether this object is under the scene root; when not, an error line
    // names the refused action and the object.
    bool EnsureInScene(std::string_view action) const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(ComponentRegistry::Instance().TypeOf<T>()));
    }
    Component* AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // Every such component of this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component that has it; false, with an
    // error line, when none has.
    bool SendMessage(std::string_view operation, const OperationArgument& argument = {});

    bool IsDestroyPending() const { return destroyPending_; }
    bool keepAlive() const { return keepAlive_; }

    // Adds a child without running any step: for building trees from data,
    // which are activated once they are complete.
    GameObject* AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    // Runs the steps of an object placed by AdoptChild under an active parent.
    void ActivateIfParentActive();

private:
    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        if (auto* own = GetComponent<T>()) {
            found.push_back(own);
        }
        for (const auto& child : children_) {
            child->CollectComponents(found);
        }
    }

    friend class Engine;
    friend class Resources;

    // Hands ownership to the caller: only the engine may, since a child
    // dropped by a step would free objects that the running pass still walks.
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    const GameObject& TopOfTree() const;
    void PropagateActivation();
    void PropagateDeactivation();
    void RunEnableSteps();
    void RunDisableSteps();
    std::vector<Handle<Component>> ComponentHandles() const;
    void CollectSubtree(std::vector<Handle<GameObject>>& out) const;

    std::string name_;
    RectTransform rect_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool keepAlive_ = false;
    bool isSceneRoot_ = false;
    bool isPrototype_ = false;
};

}  // namespace engine
