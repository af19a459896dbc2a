#pragma once
// A bus handler: an owner object and one of its methods (or a free function). Two handlers built from
// the same owner and method are the same handler, which is what unsubscribing relies on: subscribers
// leave by building a fresh handler from `this` and the method they subscribed.
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "engine/objects/Object.h"

namespace Zelta::Events {

struct HandlerIdentity {
    const void* owner = nullptr;  // as the method's class sees it; null for a free function
    // Engine objects are tracked by slot and generation, so a handler whose owner was destroyed is
    // recognised as gone instead of being called through a dangling pointer.
    bool tracked = false;
    uint32_t slot = 0;
    uint32_t generation = 0;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 16> method{};

    bool OwnerAlive() const { return !tracked || engine::Object::IsLive(slot, generation); }

    friend bool operator==(const HandlerIdentity& a, const HandlerIdentity& b) {
        return a.owner == b.owner && a.tracked == b.tracked && a.slot == b.slot && a.generation == b.generation &&
               *a.methodType == *b.methodType && a.method == b.method;
    }
};

// Handler<> takes nothing (the key-only channel); Handler<T> takes one T.
template <class... Args>
class Handler {
    static_assert(sizeof...(Args) <= 1, "a bus handler takes no payload or one");
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...), "name the payload type without const or &");

public:
    template <class O, class C, class... P>
        requires(sizeof...(P) == sizeof...(Args) && (std::is_same_v<std::decay_t<P>, Args> && ...) &&
                 std::is_convertible_v<O*, C*>)
    Handler(O* owner, void (C::*method)(P...)) {
        BindMember<O, C>(owner, method);
    }

    template <class O, class C, class... P>
        requires(sizeof...(P) == sizeof...(Args) && (std::is_same_v<std::decay_t<P>, Args> && ...) &&
                 std::is_convertible_v<O*, const C*>)
    Handler(O* owner, void (C::*method)(P...) const) {
        BindMember<O, const C>(owner, method);
    }

    template <class... P>
        requires(sizeof...(P) == sizeof...(Args) && (std::is_same_v<std::decay_t<P>, Args> && ...))
    Handler(void (*function)(P...)) {
        assert(function && "a bus handler is never empty");
        using F = void (*)(P...);
        StoreMethod(function);
        thunk_ = [](const HandlerIdentity& id, const Args&... args) {
            F f;
            std::memcpy(&f, id.method.data(), sizeof(F));
            f(args...);
        };
    }

    void operator()(const Args&... args) const { thunk_(id_, args...); }

    const HandlerIdentity& Identity() const { return id_; }
    bool OwnerAlive() const { return id_.OwnerAlive(); }

    friend bool operator==(const Handler& a, const Handler& b) { return a.id_ == b.id_; }

private:
    template <class O, class C, class M>
    void BindMember(O* owner, M method) {
        assert(owner && method && "a bus handler is never empty");
        C* self = owner;
        id_.owner = static_cast<const void*>(self);
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            Track(static_cast<const engine::Object*>(owner));
        } else if constexpr (std::is_polymorphic_v<O>) {
            Track(dynamic_cast<const engine::Object*>(owner));
        }
        StoreMethod(method);
        thunk_ = [](const HandlerIdentity& id, const Args&... args) {
            M m;
            std::memcpy(&m, id.method.data(), sizeof(M));
            (static_cast<C*>(const_cast<void*>(id.owner))->*m)(args...);
        };
    }

    void Track(const engine::Object* object) {
        if (!object) return;
        id_.tracked = true;
        id_.slot = object->InstanceSlot();
        id_.generation = object->InstanceGeneration();
    }

    template <class M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(HandlerIdentity::method), "method pointer too large");
        id_.methodType = &typeid(M);
        std::memcpy(id_.method.data(), &method, sizeof(M));
    }

    HandlerIdentity id_;
    void (*thunk_)(const HandlerIdentity&, const Args&...) = nullptr;
};

}  // namespace Zelta::Events
