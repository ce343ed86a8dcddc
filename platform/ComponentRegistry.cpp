#include "platform/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                            std::function<std::unique_ptr<Component>()> create,
                                            const TypeInfo* info, void* (*asTarget)(Component*)) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        return *it->second;
    }
    auto entry = std::make_unique<ComponentType>(
        ComponentType{name, type, std::move(create), info, asTarget});
    ComponentType* raw = entry.get();
    byName_[name] = std::move(entry);
    byType_[type] = raw;
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
