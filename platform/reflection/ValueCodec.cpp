/*
 * Reads the values that take more than one type check: colours, vectors, assets and object
 * references. Each read works on locals and assigns the target as its last step, which is how a
 * failed read leaves the old value in place. Assets and references take JSON null as "none" and
 * pass the rest to the BindContext along with the error string.
 */
#include "platform/reflection/ValueCodec.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/reflection/JsonFloat.h"

namespace engine {
namespace {

// The count must not exceed 4, the size of the local array. Numbers reach out only once all have
// been read, so a bad last entry leaves no half-written vector.
bool ReadFloats(const Json& j, float* out, std::size_t count, std::string& error) {
    if (!j.is_array() || j.size() != count) {
        error = "expected a list of " + std::to_string(count) + " numbers";
        return false;
    }
    float read[4];
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = JsonFloat(j[i]);
        if (!value) {
            error = "expected a list of " + std::to_string(count) + " numbers";
            return false;
        }
        read[i] = *value;
    }
    std::copy(read, read + count, out);
    return true;
}

}  // namespace

bool ValueCodec<Color32>::Read(const Json& j, Color32& v, BindContext&, std::string& error) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        error = "expected [r, g, b] or [r, g, b, a]";
        return false;
    }
    // Alpha starts opaque: [10, 20, 30] gives 10, 20, 30, 255, and a fourth entry replaces the
    // 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Range is checked at 64 bits before the narrowing below; 256 cast straight to a byte
        // would become 0.
        if (!j[i].is_number_integer() || j[i].get<std::int64_t>() < 0 ||
            j[i].get<std::int64_t>() > 255) {
            error = "colour channels are integers from 0 to 255";
            return false;
        }
        channels[i] = static_cast<std::uint8_t>(j[i].get<int>());
    }
    v = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ValueCodec<Vec2>::Read(const Json& j, Vec2& v, BindContext&, std::string& error) {
    float values[2];
    if (!ReadFloats(j, values, 2, error)) {
        return false;
    }
    v = {values[0], values[1]};
    return true;
}

bool ValueCodec<Vec3>::Read(const Json& j, Vec3& v, BindContext&, std::string& error) {
    float values[3];
    if (!ReadFloats(j, values, 3, error)) {
        return false;
    }
    v = {values[0], values[1], values[2]};
    return true;
}

bool ValueCodec<Picture>::Read(const Json& j, Picture& v, BindContext& context,
                               std::string& error) {
    if (j.is_null()) {
        v = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected a picture path";
        return false;
    }
    // Loaded into a local, so a failed load keeps the picture the field already had.
    Picture picture = context.LoadPicture(j.get<std::string>(), error);
    if (!picture) {
        return false;
    }
    v = std::move(picture);
    return true;
}

bool ValueCodec<Sound>::Read(const Json& j, Sound& v, BindContext& context, std::string& error) {
    if (j.is_null()) {
        v = nullptr;
        return true;
    }
    if (!j.is_string()) {
        error = "expected a sound path";
        return false;
    }
    Sound sound = context.LoadSound(j.get<std::string>(), error);
    if (!sound) {
        return false;
    }
    v = std::move(sound);
    return true;
}

bool ValueCodec<Handle<GameObject>>::Read(const Json& j, Handle<GameObject>& v,
                                          BindContext& context, std::string& error) {
    if (j.is_null()) {
        v = nullptr;
        return true;
    }
    // Any JSON but null goes to ResolveObject, whatever its kind; a null result is a failure, not
    // an empty reference.
    GameObject* object = context.ResolveObject(j, error);
    if (object == nullptr) {
        return false;
    }
    v = object;
    return true;
}

}  // namespace engine
