#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/reflection/Json.h"

namespace engine {

class Resources;

// An object entry that places another template's tree instead of describing
// one, so that many objects share one definition:
//
//   {"instance": "Card", "name": "Card 1",
//    "rect": {"position": [-170, 223, 0], "size": [316, 421]},
//    "fields": {"Image": {"color": [250, 170, 70, 255]}}}
//
// The instance is the template's tree as that template builds on its own:
// references inside the template ("." its root) resolve inside the instance.
// The entry's members then apply on top, as for any object entry: "name"
// renames the instance's root (otherwise it keeps the template root's name,
// without "(Clone)"), "active" and each "rect" member replace the template's,
// "components" and "children" are added after the template's own. "fields"
// overrides field values of the root's components, keyed by component type
// (the first component of that type); like every field the entry's file
// holds, its references are paths in the placing tree. A template's own root
// may be such an entry: a variant of another template.
//
// A template that is missing or unreadable, or that would place itself
// (directly or through other templates), gives an error line naming the file
// and the object, and the entry builds nothing.
class TemplateInstance {
public:
    // The templates whose trees are being built, outermost first.
    struct Link {
        const Json* data;
        std::string name;
    };
    using Chain = std::vector<Link>;

    // Field values that bind once the placing tree is complete.
    struct FieldOverride {
        Component* component;
        const Json* values;
        std::string where;
    };

    struct Placed {
        std::unique_ptr<GameObject> root;
        std::vector<FieldOverride> overrides;
    };

    static bool IsInstance(const Json& entry);
    // `path` is where the entry sits in its file, for error lines.
    static Placed Place(const Json& entry, std::string_view source, const std::string& path,
                        Resources& resources, Chain& chain);
};

}  // namespace engine
