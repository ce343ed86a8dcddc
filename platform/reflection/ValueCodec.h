/*
 * Converts single field values to and from JSON, with the codec picked at compile time from the
 * field's type. Scalars, strings, enums and lists are handled here in full, while colours,
 * vectors, assets and object references only declare their reads. Codecs nest: a list calls the
 * codec of its element type, and a component reference first reads an object reference. The
 * BindContext is passed down through every level, so that nested assets and references can be
 * resolved. Error texts travel back up the same way, and a list adds the index of the entry that
 * failed.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Assets.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/reflection/BindContext.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/Json.h"

namespace engine {

// Declarations suffice here, since the codecs below need the complete types only when they are
// instantiated.
class GameObject;
class Component;
template <class T>
class TypeDescription;

// How one kind of field value reads from and writes to data. Read returns false
// with an error text when the data does not fit; the value is then unchanged.
template <class V>
struct ValueCodec;

// Satisfied when T has a static Describe that accepts a TypeDescription<T>&. The description is
// only named by reference, so its definition need not be known at this point.
template <class T>
concept DescribedRecord = requires(TypeDescription<T>& d) {
    T::Describe(d);
};

template <>
struct ValueCodec<bool> {
    static bool Read(const Json& j, bool& v, BindContext&, std::string& error) {
        if (!j.is_boolean()) {
            error = "expected true or false";
            return false;
        }
        v = j.get<bool>();
        return true;
    }
    static Json Write(bool v) { return v; }
};

// bool is itself an integral type, so it is excluded to leave it to its own codec, which takes
// only true and false.
template <std::integral I>
requires(!std::same_as<I, bool>) struct ValueCodec<I> {
    static bool Read(const Json& j, I& v, BindContext&, std::string& error) {
        // Above the signed 64-bit range a stored number arrives unsigned; read
        // as signed it would wrap into range.
        if (j.is_number_unsigned() &&
            j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            error = "integer out of range";
            return false;
        }
        if (j.is_number_integer()) {
            const auto wide = j.get<std::int64_t>();
            // The cmp functions compare by mathematical value across signedness. For an 8-bit
            // unsigned field, -1 is less than 0 and is refused, where a plain comparison could
            // convert it to a huge positive number first.
            if (std::cmp_less(wide, std::numeric_limits<I>::min()) ||
                std::cmp_greater(wide, std::numeric_limits<I>::max())) {
                error = "integer out of range";
                return false;
            }
            v = static_cast<I>(wide);
            return true;
        }
        // Reached by numbers with a fraction part too: 2.0 is stored as a floating-point number
        // and is not taken as 2.
        error = "expected an integer";
        return false;
    }
    static Json Write(I v) { return v; }
};

template <std::floating_point F>
struct ValueCodec<F> {
    static bool Read(const Json& j, F& v, BindContext&, std::string& error) {
        if (!j.is_number()) {
            error = "expected a number";
            return false;
        }
        const double wide = j.get<double>();
        // Written as a negated <= so that NaN, for which every comparison is false, is refused as
        // well. For a float field 1e39 is refused too, being above the float maximum of about
        // 3.4e38.
        if (!(std::abs(wide) <= std::numeric_limits<F>::max())) {
            error = "number out of range";
            return false;
        }
        v = static_cast<F>(wide);
        return true;
    }
    // The shortest text that reads back as the same value, so 0.1f stays 0.1.
    static Json Write(F v) {
        // JSON has no infinity or NaN, so these are written as 0 and do not survive a round trip.
        if (!std::isfinite(v)) {
            return 0.0;
        }
        char text[64];
        // The overload for F finds the shortest digits for that type. 0.1f gives "0.1" and is then
        // parsed as the double 0.1, while widening it directly would give about 0.10000000149. No
        // terminator is written, so result.ptr marks the end of the text.
        const auto result = std::to_chars(text, text + sizeof text, v);
        return std::stod(std::string(text, result.ptr));
    }
};

template <>
struct ValueCodec<std::string> {
    static bool Read(const Json& j, std::string& v, BindContext&, std::string& error) {
        if (!j.is_string()) {
            error = "expected a string";
            return false;
        }
        v = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v) { return v; }
};

template <>
struct ValueCodec<Color32> {
    // [r, g, b] or [r, g, b, a], 0 to 255.
    static bool Read(const Json& j, Color32& v, BindContext&, std::string& error);
    static Json Write(const Color32& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct ValueCodec<Vec2> {
    static bool Read(const Json& j, Vec2& v, BindContext&, std::string& error);
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct ValueCodec<Vec3> {
    static bool Read(const Json& j, Vec3& v, BindContext&, std::string& error);
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <NamedEnum E>
struct ValueCodec<E> {
    // Names are tried first, then numbers. The number is compared with the listed entries instead
    // of being cast, so the field can't end up holding a value that has no entry.
    static bool Read(const Json& j, E& v, BindContext&, std::string& error) {
        if (j.is_string()) {
            if (auto named = EnumFromName<E>(j.get<std::string>())) {
                v = *named;
                return true;
            }
            error = "unknown enumerator " + j.get<std::string>();
            return false;
        }
        // A number counts only where it is one of the enumerators.
        if (j.is_number_integer()) {
            const auto number = j.get<std::int64_t>();
            for (const auto& [entry, name] : EnumTraits<E>::entries) {
                if (static_cast<std::int64_t>(entry) == number) {
                    v = entry;
                    return true;
                }
            }
            error = "no enumerator is numbered " + std::to_string(number);
            return false;
        }
        error = "expected an enumerator name";
        return false;
    }
    static Json Write(E v) { return EnumName(v); }
};

template <>
struct ValueCodec<Picture> {
    static bool Read(const Json& j, Picture& v, BindContext& context, std::string& error);
    static Json Write(const Picture& v) { return v ? Json(v->path) : Json(nullptr); }
};

template <>
struct ValueCodec<Sound> {
    static bool Read(const Json& j, Sound& v, BindContext& context, std::string& error);
    static Json Write(const Sound& v) { return v ? Json(v->path) : Json(nullptr); }
};

// Object references: a path in the same tree or a template's prototype.
template <>
struct ValueCodec<Handle<GameObject>> {
    static bool Read(const Json& j, Handle<GameObject>& v, BindContext& context,
                     std::string& error);
    // References are written as null whatever they point to, and Read turns null into an empty
    // handle, so reading written data back clears them.
    static Json Write(const Handle<GameObject>&) { return nullptr; }
};

// Component references: the component of that type on the referenced object.
template <class C>
requires std::derived_from<C, Component>
struct ValueCodec<Handle<C>> {
    // Has three outcomes: an object that can't be resolved fails with the object codec's error,
    // null clears the handle, and a resolved object must carry a C. An object without one is an
    // error and leaves v as it was.
    static bool Read(const Json& j, Handle<C>& v, BindContext& context, std::string& error) {
        Handle<GameObject> object;
        if (!ValueCodec<Handle<GameObject>>::Read(j, object, context, error)) {
            return false;
        }
        if (!object) {
            v = nullptr;
            return true;
        }
        C* component = ComponentOn(object.Get());
        if (component == nullptr) {
            error = "the referenced object has no such component";
            return false;
        }
        v = component;
        return true;
    }
    static Json Write(const Handle<C>&) { return nullptr; }

private:
    // Dependent on G, so GameObject need only be complete where this is used.
    template <class G>
    static C* ComponentOn(G* object) {
        // The template keyword is needed because the type of object depends on G; without it the <
        // would parse as a comparison.
        return object->template GetComponent<C>();
    }
};

template <class V>
struct ValueCodec<std::vector<V>> {
    // Replaces the whole list and does not merge with the old one: each item starts from V{}, so
    // members that a record entry leaves out get their defaults, not the values of the former
    // entry at that index. The first bad entry ends the read with v untouched.
    static bool Read(const Json& j, std::vector<V>& v, BindContext& context, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        std::vector<V> items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            V item{};  // a local, since std::vector<bool> has no addressable entries
            if (!ValueCodec<V>::Read(j[i], item, context, error)) {
                // Nested lists stack their prefixes, as in "entry 2: entry 0: expected a number".
                error = "entry " + std::to_string(i) + ": " + error;
                return false;
            }
            items.push_back(std::move(item));
        }
        v = std::move(items);
        return true;
    }
    static Json Write(const std::vector<V>& v) {
        Json out = Json::array();
        for (const auto& item : v) {
            out.push_back(ValueCodec<V>::Write(item));
        }
        return out;
    }
};

}  // namespace engine
