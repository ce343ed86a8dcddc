#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Slots of every live engine object. A handle names a slot and the generation
// it was issued for; once the object is gone the generation moves on and every
// old handle reads as empty instead of dangling.
class HandleRegistry {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    [[nodiscard]] static Id Register(Object* object);
    static void Unregister(Id id);
    [[nodiscard]] static Object* Resolve(Id id) {
        auto& slots = Slots();
        if (id.index >= slots.size() || slots[id.index].generation != id.generation) {
            return nullptr;
        }
        return slots[id.index].object;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

// Base of scene objects and components: owns the registry slot.
class Object {
public:
    Object() : id_(HandleRegistry::Register(this)) {}
    virtual ~Object() { HandleRegistry::Unregister(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleRegistry::Id HandleId() const { return id_; }

private:
    HandleRegistry::Id id_;
};

// A reference held across frames: tells when its object has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {
        if (object != nullptr) {
            id_ = object->HandleId();
        }
    }

    [[nodiscard]] T* Get() const {
        if (id_.generation == 0) {
            return nullptr;
        }
        return static_cast<T*>(HandleRegistry::Resolve(id_));
    }
    // Dereferencing asks for a live object: check the handle first.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return id_.generation != 0; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.id_.index == b.id_.index && a.id_.generation == b.id_.generation;
    }

private:
    T* Live() const {
        T* object = Get();
        assert(object != nullptr && "stale or empty handle dereferenced");
        return object;
    }

    HandleRegistry::Id id_;
};

}  // namespace engine
