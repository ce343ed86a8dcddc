/*
 * Keeps one ComponentType per C++ type and finds it by name or by type. The entries are owned by
 * `types_`, and both maps only point into it.
 */
#include "platform/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so registration works even during static initialisation.
    static ComponentRegistry registry;
    return registry;
}

const ComponentType& ComponentRegistry::Add(const std::string& name, std::type_index type,
                                            std::function<std::unique_ptr<Component>()> create,
                                            const TypeInfo* info, void* (*asTarget)(Component*)) {
    // A type that code used before data named it takes the data name too.
    if (auto it = byType_.find(type); it != byType_.end()) {
        // Only the name changes, so references handed out earlier stay valid. The old name remains
        // in `byName_` and still finds this entry.
        it->second->name = name;
        byName_[name] = it->second;
        return *it->second;
    }
    // Each entry has its own allocation, so its address survives growth of the vector.
    types_.push_back(std::make_unique<ComponentType>(
        ComponentType{name, type, std::move(create), info, asTarget}));
    ComponentType* raw = types_.back().get();
    byName_[name] = raw;
    byType_[type] = raw;
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
