/*
 * Carries out calls that are stored as data: finds the target object, picks a component by its
 * type name and hands it the operation with an argument. InvokeBindings runs a whole list through
 * Invoke, which sends the name "GameObject" to a helper and looks up other names among the
 * object's components. Failures are logged and returned as false.
 */
#include "platform/ui/Binding.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {
namespace {

// The argument must already hold a bool: an integer 1 is not converted, and an empty argument is
// refused too.
bool InvokeOnObject(GameObject& object, const std::string& operation,
                    const OperationArgument& argument) {
    if (operation == "SetActive") {
        if (const bool* active = std::get_if<bool>(&argument)) {
            object.SetActive(*active);
            return true;
        }
        Log::Error("Binding SetActive on " + object.name() + " needs true or false");
        return false;
    }
    Log::Error("Binding " + operation + ": GameObject has no such operation");
    return false;
}

}  // namespace

bool Binding::Invoke(const OperationArgument& value) const {
    GameObject* object = target.Get();
    if (object == nullptr) {
        Log::Error("Binding " + component + "." + operation + ": the target object is missing");
        return false;
    }
    // The binding's own argument wins: with 5 stored, a drop-down's new index 2 is ignored; with
    // none stored, 2 is passed.
    const OperationArgument& passed =
        std::holds_alternative<std::monostate>(argument) ? value : argument;
    if (component == "GameObject") {
        return InvokeOnObject(*object, operation, passed);
    }
    // The first component with that name decides; a second one of the same type is not tried after
    // a refusal.
    for (const auto& owned : object->components()) {
        if (owned->type().name != component) {
            continue;
        }
        if (owned->CallOperation(operation, passed)) {
            return true;
        }
        Log::Error("Binding: " + component + " on " + object->name() + " has no operation " +
                   operation);
        return false;
    }
    Log::Error("Binding " + operation + ": " + object->name() + " has no component " + component);
    return false;
}

void InvokeBindings(const std::vector<Binding>& bindings, const OperationArgument& value) {
    // A call may change the list (a scene rebinding its controls): walk a copy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<Binding> snapshot = bindings;
    for (const Binding& binding : snapshot) {
        binding.Invoke(value);
    }
}

}  // namespace engine
