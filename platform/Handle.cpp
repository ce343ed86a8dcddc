/*
 * Keeps the table of slots behind every handle: an object takes a slot when built and gives it
 * back when destroyed. A freed slot moves to its next generation before it is reused, so handles
 * to the old object stop matching in Resolve.
 */
#include "platform/Handle.h"

#include <cassert>

namespace engine {

std::vector<HandleRegistry::Slot>& HandleRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty: generation 0 means unset
    return slots;
}

std::vector<std::uint32_t>& HandleRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

HandleRegistry::Id HandleRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    // Freed slots are reused before the table grows. If slot 5 was freed at generation 3, the next
    // object gets {5, 4}, and an old handle {5, 3} still reads as empty.
    if (free.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    } else {
        index = free.back();
        free.pop_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleRegistry::Unregister(Id id) {
    auto& slot = Slots()[id.index];
    assert(slot.object != nullptr && slot.generation == id.generation &&
           "an object leaves its slot once");
    slot.object = nullptr;
    // Generation 0 is reserved for unset handles.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    FreeSlots().push_back(id.index);
}

}  // namespace engine
