#pragma once

#include <string>

#include "platform/Assets.h"
#include "platform/reflection/Json.h"

namespace engine {

class GameObject;

// What reading data needs beyond the value itself: the tree that reference
// paths are relative to, and the resources that pictures and sounds come from.
// The default context reads plain records, which hold no references.
class BindContext {
public:
    virtual ~BindContext() = default;
    // A path inside the tree being built, or {"template": NAME} for a template's
    // prototype. Null for an unset reference; an error text when it fails.
    virtual GameObject* ResolveObject(const Json& value, std::string& error);
    virtual Picture LoadPicture(const std::string& path, std::string& error);
    virtual Sound LoadSound(const std::string& path, std::string& error);
};

}  // namespace engine
