/*
 * Turns parsed JSON into trees of game objects in two passes. The first walks the data depth
 * first, makes the objects with their components and children, and only notes down the components'
 * field data. The second binds those fields once the tree is complete, so a reference may point to
 * an object that stands later in the data. TreeBuild carries the notes through the recursion, and
 * TreeContext answers the references of the second pass. Bad data is logged with its source and
 * path, and building goes on with what remains.
 */
#include "platform/SceneBuilder.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TemplateInstance.h"

namespace engine {
namespace {

// Field data waiting for the second pass. Both pointers are borrowed, so the tree and the JSON
// must stay alive until BindFields has run.
struct PendingFields {
    Component* component;
    const Json* data;
    std::string where;
};

// One file's tree while it is built.
struct TreeBuild {
    std::string_view source;
    Resources& resources;
    TemplateInstance::Chain& chain;
    std::vector<PendingFields> pending;
};

// References resolve inside the tree being built: from the template root, or
// from the scene's root objects by name.
class TreeContext : public BindContext {
public:
    TreeContext(Resources& resources, std::vector<GameObject*> roots, bool sceneRoots)
        : resources_(resources), roots_(std::move(roots)), sceneRoots_(sceneRoots) {}

    // Takes two forms: an object such as {"template": "Coin"} gives that template's prototype,
    // which stands outside this tree, and a string is a path resolved among the roots. On failure
    // the result is null and error says why.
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
        // In a template the path leaves out the root's own name, so "Title/Icon" is looked up
        // directly below it.
        if (!sceneRoots_) {
            if (roots_.empty()) {
                return nullptr;
            }
            return path == "." || path.empty() ? roots_.front()
                                               : roots_.front()->FindDescendant(path);
        }
        // In a scene the first part picks the root: "Menu/Title/Icon" finds the root "Menu" and
        // looks for "Title/Icon" below it, while plain "Menu" is the root itself. The first root
        // of that name decides, so a later one with the same name cannot be reached by path.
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

// One search per member: ordered JSON objects look their members up in turn.
const Json* Member(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A member that must be a list; anything else is reported and read as none.
const Json* ListMember(const Json& object, const char* key, std::string_view source,
                       const std::string& path) {
    const Json* member = Member(object, key);
    if (member != nullptr && !member->is_array()) {
        Log::Error(Describe(source, path + ": " + key + " must be a list"));
        return nullptr;
    }
    return member;
}

// Rectangles are read in the first pass, before there is a TreeContext, so the plain base context
// serves here.
template <class V>
bool ReadValue(const Json& value, V& target, std::string& problem) {
    BindContext plain;
    return ValueCodec<V>::Read(value, target, plain, problem);
}

// Members that are not the rectangle's are left alone.
bool ReadRectMember(const std::string& key, const Json& value, RectTransform& rect,
                    std::string& problem) {
    if (key == "position") {
        return ReadValue(value, rect.position, problem);
    }
    if (key == "scale") {
        return ReadValue(value, rect.scale, problem);
    }
    if (key == "rotation") {
        return ReadValue(value, rect.rotation, problem);
    }
    if (key == "size") {
        return ReadValue(value, rect.size, problem);
    }
    if (key == "anchorMin") {
        return ReadValue(value, rect.anchorMin, problem);
    }
    if (key == "anchorMax") {
        return ReadValue(value, rect.anchorMax, problem);
    }
    if (key == "pivot") {
        return ReadValue(value, rect.pivot, problem);
    }
    problem = "is no member of a rectangle";
    return false;
}

// Every member is read; the first that does not fit is the error.
bool ReadRect(const Json& data, RectTransform& rect, std::string& error) {
    if (!data.is_object()) {
        error = "must be an object";
        return false;
    }
    for (const auto& [key, value] : data.items()) {
        std::string problem;
        // The read stands first in the test so that it also runs after an earlier error; the other
        // order would skip the remaining members. The caller must pass an empty error, since it
        // also decides the result.
        if (!ReadRectMember(key, value, rect, problem) && error.empty()) {
            error = key + ": " + problem;
        }
    }
    return error.empty();
}

// The object an entry starts from: a new one, or the tree of the template it
// places, whose field overrides then wait for the whole tree.
std::unique_ptr<GameObject> StartObject(const Json& data, const std::string& parentPath,
                                        TreeBuild& build) {
    if (TemplateInstance::IsInstance(data)) {
        auto placed =
            TemplateInstance::Place(data, build.source, parentPath, build.resources, build.chain);
        for (auto& [component, values, where] : placed.overrides) {
            build.pending.push_back({component, values, std::move(where)});
        }
        // The explicit move is needed because root is a member of a local, which a return would
        // otherwise try to copy.
        return std::move(placed.root);
    }
    const Json* name = data.is_object() ? Member(data, "name") : nullptr;
    if (name == nullptr || !name->is_string()) {
        Log::Error(Describe(build.source, parentPath + ": an object needs a name"));
        return nullptr;
    }
    return std::make_unique<GameObject>(name->get<std::string>());
}

// Builds one entry and, by recursion, everything below it. For an instance entry the same steps
// run on the placed template's root, so the entry can switch it on or off, change its rectangle
// and add components or children of its own. Null means that the entry is left out with its whole
// subtree.
std::unique_ptr<GameObject> BuildObject(const Json& data, const std::string& parentPath,
                                        TreeBuild& build) {
    auto object = StartObject(data, parentPath, build);
    if (!object) {
        return nullptr;
    }
    const std::string_view source = build.source;
    std::vector<PendingFields>& pending = build.pending;
    const std::string path =
        parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    if (const Json* active = Member(data, "active")) {
        if (active->is_boolean()) {
            object->SetActive(active->get<bool>());
        } else {
            Log::Error(Describe(source, path + ": active must be true or false"));
        }
    }
    if (const Json* rect = Member(data, "rect")) {
        std::string error;
        if (!ReadRect(*rect, object->rect(), error)) {
            Log::Error(Describe(source, path + ": rect " + error));
        }
    }
    if (const Json* components = ListMember(data, "components", source, path)) {
        for (const auto& entry : *components) {
            const Json* typeName = entry.is_object() ? Member(entry, "type") : nullptr;
            if (typeName == nullptr || !typeName->is_string()) {
                Log::Error(Describe(source, path + ": a component needs a type"));
                continue;
            }
            const std::string& typeText = typeName->get_ref<const std::string&>();
            const ComponentType* type = ComponentRegistry::Instance().Find(typeText);
            if (type == nullptr) {
                Log::Error(Describe(source, path + ": unknown component type " + typeText));
                continue;
            }
            if (Component* component = object->AddComponent(*type)) {
                if (const Json* enabled = Member(entry, "enabled")) {
                    if (!enabled->is_boolean()) {
                        Log::Error(Describe(
                            source, path + ": " + typeText + ": enabled must be true or false"));
                    }
                    // A malformed value switches the component off, unlike a malformed "active",
                    // which changes nothing.
                    component->SetEnabled(enabled->is_boolean() && enabled->get<bool>());
                }
                pending.push_back({component, &entry, path + ": " + typeText});
            }
        }
    }
    if (const Json* children = ListMember(data, "children", source, path)) {
        for (const auto& childData : *children) {
            // An entry that gives null is passed over, and its siblings are still built.
            if (auto child = BuildObject(childData, path, build)) {
                object->AdoptChild(std::move(child));
            }
        }
    }
    return object;
}

// Goes through the notes in the order they were made: an instance's overrides come before the
// components its own entry adds, and a parent's fields before its children's. A problem in one
// component does not keep the next from being read.
void BindFields(const std::vector<PendingFields>& pending, std::string_view source,
                TreeContext& context) {
    // BuildObject has already used these two members, which belong to the entry and not to the
    // component's fields.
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
    // The chain starts with this template itself, so that whatever it places is built with this
    // one known to be around it.
    TemplateInstance::Chain chain{{&data, std::string(source)}};
    return BuildTemplate(data, source, resources, chain);
}

std::unique_ptr<GameObject> SceneBuilder::BuildTemplate(const Json& data, std::string_view source,
                                                        Resources& resources,
                                                        TemplateInstance::Chain& chain) {
    TreeBuild build{source, resources, chain, {}};
    auto root = BuildObject(data, "", build);
    if (!root) {
        return nullptr;
    }
    TreeContext context(resources, {root.get()}, false);
    // Binding happens before the return and against this root alone, so a path in a template means
    // the same wherever the template is placed.
    BindFields(build.pending, source, context);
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
    // A scene is no template, so its chain starts empty.
    TemplateInstance::Chain chain;
    TreeBuild build{source, resources, chain, {}};
    std::vector<GameObject*> rawRoots;
    for (const auto& entry : data["objects"]) {
        if (auto root = BuildObject(entry, "", build)) {
            // The raw pointer must be taken before the move empties root. It stays valid, because
            // moving a unique_ptr does not move the object.
            rawRoots.push_back(root.get());
            roots.push_back(std::move(root));
        }
    }
    TreeContext context(resources, rawRoots, true);
    // Binding waits for the last root, so an object can refer to a root that comes later in the
    // list.
    BindFields(build.pending, source, context);
    return roots;
}

}  // namespace engine
