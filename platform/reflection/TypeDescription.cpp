/*
 * Moves data between JSON and objects through a table of named fields, whose read and write
 * functions work on an untyped pointer. Also holds helpers for operations called by name, which
 * need the full Component type.
 */
#include "platform/reflection/TypeDescription.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {

const TypeInfo::Field* TypeInfo::FindField(std::string_view name) const {
    for (const auto& field : fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view name) const {
    const auto it = operations.find(std::string(name));
    return it == operations.end() ? nullptr : &it->second;
}

// The target must be an object of the described type, as nothing here checks the pointer. A
// problem does not stop the reading: the remaining members are still applied. Fields the document
// does not mention are not touched.
std::vector<std::string> TypeInfo::Read(void* target, const Json& object, BindContext& context,
                                        const std::vector<std::string>& ignoredMembers) const {
    std::vector<std::string> problems;
    for (const auto& [member, value] : object.items()) {
        if (std::find(ignoredMembers.begin(), ignoredMembers.end(), member) !=
            ignoredMembers.end()) {
            continue;
        }
        const Field* field = FindField(member);
        if (field == nullptr) {
            problems.push_back("unknown field " + member);
            continue;
        }
        // Declared anew for each member, so one field's error cannot appear under another.
        std::string error;
        if (!field->read(target, value, context, error)) {
            problems.push_back("field " + member + ": " + error);
        }
    }
    return problems;
}

Json TypeInfo::Write(const void* source) const {
    Json out = Json::object();
    for (const auto& field : fields) {
        out[field.name] = field.write(source);
    }
    return out;
}

void ReportMismatchedArgument(const std::string& operation, const Component* owner) {
    // Without an owner the place is left out and the line starts at the operation.
    const std::string where =
        owner != nullptr ? owner->type().name + " on " + owner->gameObject().name() + ": " : "";
    Log::Error(where + "operation " + operation +
               ": the argument is of another kind than its parameter; the default is passed");
}

// The owner must not be null; the sequence is moved on to it.
void StartSequenceOperation(Component* owner, Sequence sequence) {
    owner->StartSequence(std::move(sequence));
}

}  // namespace engine
