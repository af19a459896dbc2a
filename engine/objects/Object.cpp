/*
 * Gives each object a numbered slot with a generation count, so a handle can be checked without
 * touching the object's memory. Construction takes a slot, MarkDestroyed raises its generation so
 * that earlier handles stop matching, and the destructor raises it again and frees the slot for
 * reuse. The table and the free list are shared by all objects.
 */
#include "engine/objects/Object.h"

#include <vector>

#include "engine/objects/LayoutHooks.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
struct Slot {
    uint32_t generation = 1;
    bool used = false;
};
// Main thread only, like the rest of the object model.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
uint32_t AcquireSlot() {
    auto& free = FreeSlots();
    auto& slots = Slots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].used = true;
    return slot;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string objectName) : name(std::move(objectName)) {
    slot_ = AcquireSlot();
    generation_ = Slots()[slot_].generation;
}

Object::~Object() {
    auto& slot = Slots()[slot_];
    // Always a new generation: handles taken after the destroy mark must not match a reused slot.
    ++slot.generation;
    slot.used = false;
    FreeSlots().push_back(slot_);
}

// Objects marked destroyed still count until their destructor runs.
size_t Object::LiveCount() { return Slots().size() - FreeSlots().size(); }

bool Object::IsLive(uint32_t slot, uint32_t generation) {
    const auto& slots = Slots();
    return slot < slots.size() && slots[slot].used && slots[slot].generation == generation;
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    // Raised before the hooks run, so they already see earlier handles as dead. For a new slot: 1
    // at construction, 2 here, 3 after the destructor.
    generation_ = ++Slots()[slot_].generation;
    ++GameObject::structureVersion_;
    // These are virtual calls, so marking must happen before destruction of the object begins.
    if (auto* go = this->AsGameObject()) {
        LayoutHooks::ObjectChanged(*go);
    } else if (auto* c = this->AsComponent()) {
        ++c->gameObject().componentsVersion_;
        LayoutHooks::ComponentChanged(*c);
    }
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    Runtime::Current().RequestDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    Runtime::Current().DestroyNow(object);
}

}  // namespace engine
