/*
 * Refuses references and resources by setting an error text and returning null.
 */
#include "platform/reflection/BindContext.h"

namespace engine {

GameObject* BindContext::ResolveObject(const Json& value, std::string& error) {
    // Null is returned either way, so only the error text tells a refused reference from an unset
    // one.
    if (!value.is_null()) {
        error = "references are not allowed here";
    }
    return nullptr;
}

Picture BindContext::LoadPicture(const std::string&, std::string& error) {
    error = "pictures are not allowed here";
    return nullptr;
}

Sound BindContext::LoadSound(const std::string&, std::string& error) {
    error = "sounds are not allowed here";
    return nullptr;
}

}  // namespace engine
