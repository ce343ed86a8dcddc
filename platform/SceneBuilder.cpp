#include "platform/SceneBuilder.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace engine {
namespace {

struct PendingFields {
    Component* component;
    const Json* data;
    std::string where;
};

// References resolve inside the tree being built: from the template root, or
// from the scene's root objects by name.
class TreeContext : public BindContext {
public:
    TreeContext(Resources& resources, std::vector<GameObject*> roots, bool sceneRoots)
        : resources_(resources), roots_(std::move(roots)), sceneRoots_(sceneRoots) {}

    GameObject* ResolveObject(const Json& value, std::string& error) override {
        if (value.is_object() && value.contains("template") && value["template"].is_string()) {
            GameObject* prototype = resources_.Prototype(value["template"].get<std::string>());
            if (prototype == nullptr) {
                error = "template " + value["template"].get<std::string>() + " not found";
            }
            return prototype;
        }
        if (!value.is_string()) {
            error = "expected a path or {\"template\": NAME}";
            return nullptr;
        }
        const std::string path = value.get<std::string>();
        GameObject* found = Resolve(path);
        if (found == nullptr) {
            error = "no object at " + path;
        }
        return found;
    }

    Picture LoadPicture(const std::string& path, std::string& error) override {
        Picture picture = resources_.LoadPicture(path);
        if (!picture) {
            error = "picture " + path + " not found";
        }
        return picture;
    }

    Sound LoadSound(const std::string& path, std::string& error) override {
        Sound sound = resources_.LoadSound(path);
        if (!sound) {
            error = "sound " + path + " not found";
        }
        return sound;
    }

private:
    GameObject* Resolve(const std::string& path) const {
        if (!sceneRoots_) {
            if (roots_.empty()) {
                return nullptr;
            }
            return path == "." || path.empty() ? roots_.front()
                                               : roots_.front()->FindDescendant(path);
        }
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->name() == first) {
                return slash == std::string::npos ? root
                                                  : root->FindDescendant(path.substr(slash + 1));
            }
        }
        return nullptr;
    }

    Resources& resources_;
    std::vector<GameObject*> roots_;
    bool sceneRoots_;
};

std::string Describe(std::string_view source, const std::string& where) {
    return std::string(source) + ": " + where;
}

bool ReadRect(const Json& data, RectTransform& rect, std::string& error) {
    BindContext plain;
    const auto read = [&](const char* key, auto& target) {
        if (!data.contains(key)) {
            return true;
        }
        std::string problem;
        if (!ValueCodec<std::remove_reference_t<decltype(target)>>::Read(data[key], target, plain,
                                                                         problem)) {
            error = std::string(key) + ": " + problem;
            return false;
        }
        return true;
    };
    return data.is_object() && read("position", rect.position) && read("scale", rect.scale) &&
           read("rotation", rect.rotation) && read("size", rect.size) &&
           read("anchorMin", rect.anchorMin) && read("anchorMax", rect.anchorMax) &&
           read("pivot", rect.pivot);
}

std::unique_ptr<GameObject> BuildObject(const Json& data, std::string_view source,
                                        const std::string& parentPath,
                                        std::vector<PendingFields>& pending) {
    if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
        Log::Error(Describe(source, parentPath + ": an object needs a name"));
        return nullptr;
    }
    auto object = std::make_unique<GameObject>(data["name"].get<std::string>());
    const std::string path =
        parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    if (data.contains("active")) {
        if (data["active"].is_boolean()) {
            object->SetActive(data["active"].get<bool>());
        } else {
            Log::Error(Describe(source, path + ": active must be true or false"));
        }
    }
    if (data.contains("rect")) {
        std::string error;
        if (!ReadRect(data["rect"], object->rect(), error)) {
            Log::Error(Describe(source, path + ": rect " + error));
        }
    }
    if (data.contains("components")) {
        for (const auto& entry : data["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Log::Error(Describe(source, path + ": a component needs a type"));
                continue;
            }
            const std::string typeName = entry["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
            if (type == nullptr) {
                Log::Error(Describe(source, path + ": unknown component type " + typeName));
                continue;
            }
            if (Component* component = object->AddComponent(*type)) {
                if (entry.contains("enabled")) {
                    component->SetEnabled(entry["enabled"].is_boolean() &&
                                          entry["enabled"].get<bool>());
                }
                pending.push_back({component, &entry, path + ": " + typeName});
            }
        }
    }
    if (data.contains("children")) {
        for (const auto& childData : data["children"]) {
            if (auto child = BuildObject(childData, source, path, pending)) {
                object->AdoptChild(std::move(child));
            }
        }
    }
    return object;
}

void BindFields(const std::vector<PendingFields>& pending, std::string_view source,
                TreeContext& context) {
    static const std::vector<std::string> kNotFields{"type", "enabled"};
    for (const auto& [component, data, where] : pending) {
        const ComponentType& type = component->type();
        const auto problems = type.info->Read(type.asTarget(component), *data, context, kNotFields);
        for (const auto& problem : problems) {
            Log::Error(Describe(source, where + ": " + problem));
        }
    }
}

}  // namespace

std::unique_ptr<GameObject> SceneBuilder::BuildTemplate(const Json& data, std::string_view source,
                                                        Resources& resources) {
    std::vector<PendingFields> pending;
    auto root = BuildObject(data, source, "", pending);
    if (!root) {
        return nullptr;
    }
    TreeContext context(resources, {root.get()}, false);
    BindFields(pending, source, context);
    return root;
}

std::vector<std::unique_ptr<GameObject>> SceneBuilder::BuildScene(const Json& data,
                                                                  std::string_view source,
                                                                  Resources& resources) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        Log::Error(Describe(source, "a scene needs a list of objects"));
        return roots;
    }
    std::vector<PendingFields> pending;
    std::vector<GameObject*> rawRoots;
    for (const auto& entry : data["objects"]) {
        if (auto root = BuildObject(entry, source, "", pending)) {
            rawRoots.push_back(root.get());
            roots.push_back(std::move(root));
        }
    }
    TreeContext context(resources, rawRoots, true);
    BindFields(pending, source, context);
    return roots;
}

}  // namespace engine
