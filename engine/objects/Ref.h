#pragma once
// A weak, generation-checked handle to an object or component (or an interface a component
// implements). It reads absent from the moment its target is destroyed; using an absent Ref throws
// MissingReference instead of touching freed memory.
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/objects/Object.h"
#include "engine/runtime/Errors.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) {
        Bind(static_cast<T*>(other.Get()));
    }

    bool IsAlive() const { return ptr_ && Object::IsLive(slot_, generation_); }
    explicit operator bool() const { return IsAlive(); }

    // The target, or null once it is gone.
    T* Get() const { return IsAlive() ? ptr_ : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() { *this = Ref(); }

    // Absent refs compare equal to each other and to null, as a destroyed object reads as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            static_assert(std::is_polymorphic_v<T>, "Ref to an interface needs a polymorphic interface");
            return dynamic_cast<const Object*>(target);
        }
    }

    void Bind(T* target) {
        if (!target) return;
        const Object* object = AsObject(target);
        if (!object) return;
        ptr_ = target;
        slot_ = object->InstanceSlot();
        generation_ = object->InstanceGeneration();
        if (object->IsDestroyed()) ptr_ = nullptr;
    }

    T& Checked() const {
        if (!IsAlive())
            throw MissingReference(std::string("The object of type '") + typeid(T).name() +
                                   "' has been destroyed but you are still trying to access it.");
        return *ptr_;
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
