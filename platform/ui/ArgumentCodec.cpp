/*
 * Converts an operation's argument between JSON and a variant, choosing the alternative by the
 * JSON value's type. Reading assigns the result only once a branch has succeeded, so a failed read
 * leaves the caller's argument as it was. Writing is not a full inverse, since object handles are
 * not written out.
 */
#include "platform/ui/ArgumentCodec.h"

#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "platform/reflection/JsonFloat.h"

namespace engine {

bool ValueCodec<OperationArgument>::Read(const Json& j, OperationArgument& v, BindContext& context,
                                         std::string& error) {
    if (j.is_object() && j.size() == 1 && j.contains("object")) {
        // An object of the same tree, for operations that take one.
        Handle<GameObject> object;
        if (!ValueCodec<Handle<GameObject>>::Read(j["object"], object, context, error)) {
            return false;
        }
        v = object;
    } else if (j.is_null()) {
        v = std::monostate{};
    } else if (j.is_boolean()) {
        v = j.get<bool>();
    } else if (j.is_number_integer()) {
        // The range is checked before narrowing to int. 2147483648, one above the int maximum, is
        // an error here and does not fall through to JsonFloat.
        if (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            j.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            error = "integer out of range";
            return false;
        }
        v = j.get<int>();
    } else if (const auto number = JsonFloat(j)) {
        v = *number;
    } else if (j.is_string()) {
        v = j.get<std::string>();
    } else {
        error = "expected true, false, a number, a text or {\"object\": PATH}";
        return false;
    }
    return true;
}

Json ValueCodec<OperationArgument>::Write(const OperationArgument& v) {
    return std::visit(
        [](const auto& value) -> Json {
            using V = std::decay_t<decltype(value)>;
            // A handle is written as null, just like an empty argument, so reading it back gives
            // monostate and not the object.
            if constexpr (std::is_same_v<V, std::monostate> ||
                          std::is_same_v<V, Handle<GameObject>>) {
                return nullptr;
            } else {
                return value;
            }
        },
        v);
}

}  // namespace engine
