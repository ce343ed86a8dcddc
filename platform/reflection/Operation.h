#pragma once

#include <string>
#include <variant>

#include "platform/Handle.h"

namespace engine {

class GameObject;

// The optional argument of an operation called by name: from a button's click
// binding, a delayed call or a message.
using OperationArgument =
    std::variant<std::monostate, bool, int, float, std::string, Handle<GameObject>>;

}  // namespace engine
