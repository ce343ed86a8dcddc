#pragma once

#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/reflection/Operation.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/ArgumentCodec.h"

namespace engine {

class GameObject;

// A control's call into scene logic, as data:
//   {"target": "Canvas/Window", "component": "Animation", "operation": "Play",
//    "argument": "ClosePanel"}
// `component` is a component type's data name; "GameObject" names the object
// itself, whose one operation is SetActive (bool). A binding without an
// argument passes the control's new value when it has one (a toggle's state,
// a drop-down's index, a field's text).
struct Binding {
    Handle<GameObject> target;
    std::string component;
    std::string operation;
    OperationArgument argument;

    static void Describe(TypeDescription<Binding>& d) {
        d.Field("target", &Binding::target)
            .Field("component", &Binding::component)
            .Field("operation", &Binding::operation)
            .Field("argument", &Binding::argument);
    }

    // False, with an error line, when the target, its component or the
    // operation is missing.
    bool Invoke(const OperationArgument& value = {}) const;
};

// Invokes each binding in list order; a failing one does not stop the rest.
void InvokeBindings(const std::vector<Binding>& bindings, const OperationArgument& value = {});

}  // namespace engine
