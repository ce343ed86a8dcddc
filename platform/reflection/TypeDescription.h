#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/reflection/Operation.h"
#include "platform/reflection/ValueCodec.h"

namespace engine {

class Sequence;
class Component;

// The type-erased table of a described type: its fields in declaration order
// and its operations by name. Targets are passed as pointers to the exact type.
struct TypeInfo {
    struct Field {
        std::string name;
        std::function<bool(void*, const Json&, BindContext&, std::string&)> read;
        std::function<Json(const void*)> write;
    };
    using Operation = std::function<void(void*, const OperationArgument&)>;

    std::vector<Field> fields;
    std::unordered_map<std::string, Operation> operations;

    const Field* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;

    // Overwrites the fields the object names and leaves the rest; members that
    // name no field, or that do not fit theirs, are returned as problems.
    std::vector<std::string> Read(void* target, const Json& object, BindContext& context,
                                  const std::vector<std::string>& ignoredMembers = {}) const;
    Json Write(const void* source) const;
};

// One error line: the argument given to the operation is of another kind than
// its parameter; `owner` names the object when the operation is a component's.
void ReportMismatchedArgument(const std::string& operation, const Component* owner);

// Runs an operation that returns a sequence: the owner starts it.
void StartSequenceOperation(Component* owner, Sequence sequence);

template <class T>
class TypeDescription {
public:
    explicit TypeDescription(TypeInfo& info) : info_(info) {}

    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> TypeDescription& Field(std::string name,
                                                                V Owner::*member) {
        info_.fields.push_back(
            {std::move(name),
             [member](void* target, const Json& j, BindContext& context, std::string& error) {
                 return ValueCodec<V>::Read(j, static_cast<T*>(target)->*member, context, error);
             },
             [member](const void* source) {
                 return ValueCodec<V>::Write(static_cast<const T*>(source)->*member);
             }});
        return *this;
    }

    template <class R, class Owner>
    requires std::is_base_of_v<Owner, T> TypeDescription& Operation(std::string name,
                                                                    R (Owner::*method)()) {
        info_.operations[std::move(name)] = [method](void* target, const OperationArgument&) {
            Call(static_cast<T*>(target), [&](T* self) { return (self->*method)(); });
        };
        return *this;
    }

    template <class R, class A, class Owner>
    requires std::is_base_of_v<Owner, T> TypeDescription& Operation(std::string name,
                                                                    R (Owner::*method)(A)) {
        info_.operations[name] = [method, name](void* target, const OperationArgument& arg) {
            using Plain = std::remove_cvref_t<A>;
            Plain value = ArgumentAs<Plain>(arg, name, OwnerOf(static_cast<T*>(target)));
            Call(static_cast<T*>(target), [&](T* self) { return (self->*method)(value); });
        };
        return *this;
    }

private:
    template <class F>
    static void Call(T* self, F&& invoke) {
        if constexpr (std::is_same_v<decltype(invoke(self)), Sequence> &&
                      std::is_base_of_v<Component, T>) {
            StartSequenceOperation(self, invoke(self));
        } else {
            invoke(self);
        }
    }

    // The argument as the operation's parameter; one that does not fit is
    // reported and the parameter's default passed instead.
    template <class A>
    static A ArgumentAs(const OperationArgument& arg, const std::string& operation,
                        const Component* owner) {
        if constexpr (IsAlternative<A>()) {
            if (const A* exact = std::get_if<A>(&arg)) {
                return *exact;
            }
        }
        if constexpr (std::is_arithmetic_v<A>) {
            if (const int* i = std::get_if<int>(&arg)) {
                return static_cast<A>(*i);
            }
            if (const float* f = std::get_if<float>(&arg)) {
                return static_cast<A>(*f);
            }
            if (const bool* b = std::get_if<bool>(&arg)) {
                return static_cast<A>(*b);
            }
        }
        if constexpr (std::is_same_v<A, GameObject*>) {
            if (const auto* h = std::get_if<Handle<GameObject>>(&arg)) {
                return h->Get();
            }
        }
        if (!std::holds_alternative<std::monostate>(arg)) {
            ReportMismatchedArgument(operation, owner);
        }
        return A{};
    }

    static const Component* OwnerOf(const T* self) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return self;
        } else {
            return nullptr;
        }
    }

    template <class A, std::size_t I = 0>
    static constexpr bool IsAlternative() {
        if constexpr (I == std::variant_size_v<OperationArgument>) {
            return false;
        } else {
            return std::is_same_v<A, std::variant_alternative_t<I, OperationArgument>> ||
                   IsAlternative<A, I + 1>();
        }
    }

    TypeInfo& info_;
};

// The table of a described type, built once from its Describe function.
template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        if constexpr (DescribedRecord<T>) {
            TypeDescription<T> description(built);
            T::Describe(description);
        }
        return built;
    }();
    return info;
}

// Plain records with a Describe function read and write as JSON objects.
template <DescribedRecord R>
requires(!std::is_base_of_v<Component, R>) struct ValueCodec<R> {
    static bool Read(const Json& j, R& v, BindContext& context, std::string& error) {
        if (!j.is_object()) {
            error = "expected an object";
            return false;
        }
        // Read onto a copy: a record that does not fit leaves the value unchanged.
        R read = v;
        const auto problems = TypeInfoOf<R>().Read(&read, j, context);
        if (!problems.empty()) {
            error = problems.front();
            return false;
        }
        v = std::move(read);
        return true;
    }
    static Json Write(const R& v) { return TypeInfoOf<R>().Write(&v); }
};

}  // namespace engine
