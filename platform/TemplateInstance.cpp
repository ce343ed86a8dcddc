/*
 * Turns an object entry that names a template into a built tree and a list of field values still
 * to be bound. Place checks the entry, fetches the template, refuses one that is already being
 * built, lets SceneBuilder build it, then renames the root and gathers the overrides. The chain
 * handed through SceneBuilder lets a nested Place see the templates around it. A failure up to the
 * build logs a line and returns an empty Placed; a bad name or field group is logged and skipped,
 * and the instance stays.
 */
#include "platform/TemplateInstance.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneBuilder.h"

namespace engine {
namespace {

void ReportError(std::string_view source, const std::string& path, const std::string& text) {
    Log::Error(std::string(source) + ": " + path + ": " + text);
}

// Accepts null, so EntryPath can be called without template data. The result points into the given
// Json.
const Json* StringName(const Json* object) {
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    const auto name = object->find("name");
    return name != object->end() && name->is_string() ? &*name : nullptr;
}

// Where the entry sits, before its tree exists to tell its name: the name
// the entry gives, else the one its template's root has, else `fallback`.
std::string EntryPath(const std::string& parentPath, const Json& entry, const Json* data,
                      const std::string& fallback) {
    const Json* name = StringName(&entry);
    if (name == nullptr) {
        name = StringName(data);
    }
    const std::string own = name != nullptr ? name->get<std::string>() : fallback;
    return parentPath.empty() ? own : parentPath + "/" + own;
}

// A chain of A and B with A as `last` reads "A > B > A".
std::string ChainText(const TemplateInstance::Chain& chain, const std::string& last) {
    std::string text;
    for (const auto& link : chain) {
        text += link.name + " > ";
    }
    return text + last;
}

// Compares document addresses, not names, so it relies on TemplateData giving the same pointer for
// a template as long as its build runs.
bool IsBeingBuilt(const TemplateInstance::Chain& chain, const Json* data) {
    return std::any_of(chain.begin(), chain.end(),
                       [data](const TemplateInstance::Link& link) { return link.data == data; });
}

Component* FirstOfType(const GameObject& object, const std::string& typeName) {
    for (const auto& component : object.components()) {
        if (component->type().name == typeName) {
            return component.get();
        }
    }
    return nullptr;
}

// The overrides hold bare pointers into the entry's Json and the built tree, so both must outlive
// them.
std::vector<TemplateInstance::FieldOverride> FieldOverrides(const Json& entry, GameObject& root,
                                                            std::string_view source,
                                                            const std::string& path) {
    std::vector<TemplateInstance::FieldOverride> overrides;
    const auto fields = entry.find("fields");
    if (fields == entry.end()) {
        return overrides;
    }
    if (!fields->is_object()) {
        ReportError(source, path, "fields must be an object keyed by component type");
        return overrides;
    }
    for (const auto& [typeName, values] : fields->items()) {
        if (!values.is_object()) {
            ReportError(source, path, "fields of " + typeName + " must be an object");
            continue;
        }
        Component* component = FirstOfType(root, typeName);
        if (component == nullptr) {
            ReportError(source, path,
                        "fields of " + typeName + ": the instance has no such component");
            continue;
        }
        overrides.push_back({component, &values, path + ": " + typeName});
    }
    return overrides;
}

void Rename(GameObject& root, const Json& entry, std::string_view source, const std::string& path) {
    const auto name = entry.find("name");
    if (name == entry.end()) {
        return;
    }
    if (name->is_string()) {
        root.SetName(name->get<std::string>());
    } else {
        ReportError(source, path, "name must be a string");
    }
}

}  // namespace

// Looks only for the member, not its type, so an entry with a malformed "instance" still reaches
// Place and is reported there.
bool TemplateInstance::IsInstance(const Json& entry) {
    return entry.is_object() && entry.contains("instance");
}

TemplateInstance::Placed TemplateInstance::Place(const Json& entry, std::string_view source,
                                                 const std::string& parentPath,
                                                 Resources& resources, Chain& chain) {
    const auto instance = entry.find("instance");
    if (instance == entry.end() || !instance->is_string()) {
        ReportError(source, EntryPath(parentPath, entry, nullptr, "instance"),
                    "instance must name a template");
        return {};
    }
    const std::string templateName = instance->get<std::string>();
    if (!resources.HasTemplate(templateName)) {
        ReportError(source, EntryPath(parentPath, entry, nullptr, templateName),
                    "instance of unknown template " + templateName);
        return {};
    }
    const Json* data = resources.TemplateData(templateName);
    const std::string path = EntryPath(parentPath, entry, data, templateName);
    if (data == nullptr) {
        ReportError(source, path, "instance of template " + templateName + " that cannot be read");
        return {};
    }
    // If Card holds an instance of Card, the inner Place finds Card's data in the chain and logs
    // "Card > Card"; without this test the build would recurse without end.
    if (IsBeingBuilt(chain, data)) {
        ReportError(
            source, path,
            "instance of " + templateName + " inside itself: " + ChainText(chain, templateName));
        return {};
    }
    // The link must be in place before the build starts and goes right after it, whatever the
    // result, so a sibling entry can use the same template again.
    chain.push_back({data, templateName});
    auto root = SceneBuilder::BuildTemplate(*data, templateName, resources, chain);
    chain.pop_back();
    if (!root) {
        ReportError(source, path, "instance of template " + templateName + " builds nothing");
        return {};
    }
    Rename(*root, entry, source, path);
    // Gathered while `root` still owns the tree; moving the unique_ptr afterwards leaves the
    // component pointers valid.
    auto overrides = FieldOverrides(entry, *root, source, path);
    return {std::move(root), std::move(overrides)};
}

}  // namespace engine
