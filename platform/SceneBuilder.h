#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/TemplateInstance.h"
#include "platform/reflection/Json.h"

namespace engine {

class Resources;

// Builds object trees from data. No step runs while building: the caller
// places the finished tree and activates it, so that every reference inside
// the tree is bound before any component's creation step.
//
// An object: {"name", "active", "rect", "components": [{"type", FIELD...}],
// "children": [...]}. A reference is a path inside the tree ("." the template
// root; in a scene, paths start with a root object's name) or
// {"template": NAME} for a template's prototype. An entry with "instance"
// places another template's tree (see TemplateInstance).
class SceneBuilder {
public:
    // Null, with error lines naming the source, when the data is no object.
    static std::unique_ptr<GameObject> BuildTemplate(const Json& data, std::string_view source,
                                                     Resources& resources);
    // The same for a template placed as an instance: `chain` holds the
    // templates being built around it, this one last.
    static std::unique_ptr<GameObject> BuildTemplate(const Json& data, std::string_view source,
                                                     Resources& resources,
                                                     TemplateInstance::Chain& chain);
    // A scene document: {"objects": [...]}, its root objects in order.
    static std::vector<std::unique_ptr<GameObject>> BuildScene(const Json& data,
                                                               std::string_view source,
                                                               Resources& resources);
};

}  // namespace engine
