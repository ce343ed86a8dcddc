#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflection/TypeDescription.h"

namespace engine {

class Component;

// A component type as data knows it: its name, how to make one, and its table
// of fields and operations.
struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    const TypeInfo* info;
    void* (*asTarget)(Component*);
};

// Every component type the process knows, by name for data and by C++ type for
// code. Registration happens once at start-up; types that code adds without
// registering get an entry under their C++ name.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    const ComponentType& Register(const std::string& name) {
        return Add(name, typeid(T), Maker<T>(), &TypeInfoOf<T>(), &AsTarget<T>);
    }

    template <class T>
    const ComponentType& TypeOf() {
        if (const ComponentType* known = Find(typeid(T))) {
            return *known;
        }
        return Register<T>(typeid(T).name());
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;

private:
    template <class T>
    static std::function<std::unique_ptr<Component>()> Maker() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            return [] { return std::make_unique<T>(); };
        } else {
            return {};
        }
    }
    template <class T>
    static void* AsTarget(Component* component) {
        return static_cast<T*>(component);
    }

    const ComponentType& Add(const std::string& name, std::type_index type,
                             std::function<std::unique_ptr<Component>()> create,
                             const TypeInfo* info, void* (*asTarget)(Component*));

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, ComponentType*> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine
