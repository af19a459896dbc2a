#pragma once
// The game's one in-process publish/subscribe service, with three channels: a text key without
// payload, a text key with one payload, and the payload's type as the key. Delivery is synchronous,
// in subscription order, over a copy of the key's subscriber list taken when the publish begins. A
// message published on a key that nobody hears waits in the replay store and is handed to the next
// subscriber of that key inside its Subscribe call. The two text channels share one replay store.
// The bus catches nothing: a handler's error ends that delivery and reaches the publisher.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/events/BusPayload.h"
#include "core/events/Handler.h"

namespace Zelta::Events {

// One subscription. Lists hold these; a removed one is flagged so a delivery already under way
// skips it.
class BusSubscription {
public:
    virtual ~BusSubscription() = default;
    virtual const HandlerIdentity& Identity() const = 0;
    virtual void Deliver(const BusPayload& payload) const = 0;
    bool removed = false;
};

// Text payloads published as literals are stored as text.
template <class T>
using BusValue = std::conditional_t<std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>,
                                    std::string, T>;

class ZeltaBus {
public:
    ZeltaBus() = delete;

    // Typed channel: the payload's declared type is the key, compared by identity.
    template <class T>
    static void Subscribe(Handler<T> subscriber) {
        auto entry = std::make_shared<PayloadSubscription<T>>(subscriber);
        AddTyped(typeid(T), entry);
        ReplayTyped(typeid(T), [&](const BusPayload& m) { subscriber(m.As<T>()); });
    }
    template <class T>
    static void Unsubscribe(Handler<T> subscriber) {
        RemoveTyped(typeid(T), subscriber.Identity());
    }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Publish(const T& eventMessage) {
        PublishTyped(typeid(T), BusPayload::Borrow(eventMessage));
    }

    // Key-only channel.
    static void Subscribe(std::string_view eventKey, Handler<> subscriber);
    static void Unsubscribe(std::string_view eventKey, Handler<> subscriber);
    static void Publish(std::string_view eventKey);

    // Payload channel.
    template <class T>
    static void Subscribe(std::string_view eventKey, Handler<T> subscriber) {
        auto entry = std::make_shared<PayloadSubscription<T>>(subscriber);
        AddWithArgs(eventKey, entry);
        ReplayString(eventKey, [&](const BusPayload& m) { subscriber(m.As<T>()); });
    }
    template <class T>
    static void Unsubscribe(std::string_view eventKey, Handler<T> subscriber) {
        RemoveWithArgs(eventKey, subscriber.Identity());
    }
    template <class T>
    static void Publish(std::string_view eventKey, const T& eventMessage) {
        if constexpr (std::is_same_v<BusValue<T>, T>) {
            PublishWithArgs(eventKey, BusPayload::Borrow(eventMessage));
        } else {
            const std::string text(eventMessage);
            PublishWithArgs(eventKey, BusPayload::Borrow(text));
        }
    }

    // Shorthands that build the handler from an owner and a method.
    template <class O, class C>
    static void Subscribe(std::string_view eventKey, O* owner, void (C::*method)()) {
        Subscribe(eventKey, Handler<>(owner, method));
    }
    template <class O, class C>
    static void Unsubscribe(std::string_view eventKey, O* owner, void (C::*method)()) {
        Unsubscribe(eventKey, Handler<>(owner, method));
    }
    template <class O, class C, class P>
    static void Subscribe(std::string_view eventKey, O* owner, void (C::*method)(P)) {
        Subscribe<std::decay_t<P>>(eventKey, Handler<std::decay_t<P>>(owner, method));
    }
    template <class O, class C, class P>
    static void Unsubscribe(std::string_view eventKey, O* owner, void (C::*method)(P)) {
        Unsubscribe<std::decay_t<P>>(eventKey, Handler<std::decay_t<P>>(owner, method));
    }
    template <class O, class C, class P>
    static void Subscribe(O* owner, void (C::*method)(P)) {
        Subscribe<std::decay_t<P>>(Handler<std::decay_t<P>>(owner, method));
    }
    template <class O, class C, class P>
    static void Unsubscribe(O* owner, void (C::*method)(P)) {
        Unsubscribe<std::decay_t<P>>(Handler<std::decay_t<P>>(owner, method));
    }

    // Empties every list and the replay stores. The game never clears the bus; test fixtures do, so
    // one test's stored messages do not reach the next.
    static void ResetForTesting();

private:
    using Entry = std::shared_ptr<BusSubscription>;
    using Replayer = void (*)(void*, const BusPayload&);

    class KeyOnlySubscription final : public BusSubscription {
    public:
        explicit KeyOnlySubscription(Handler<> h) : handler(h) {}
        const HandlerIdentity& Identity() const override { return handler.Identity(); }
        void Deliver(const BusPayload&) const override { handler(); }
        Handler<> handler;
    };

    // The wrapper the payload and typed lists hold: it converts the untyped payload for its handler.
    template <class T>
    class PayloadSubscription final : public BusSubscription {
    public:
        explicit PayloadSubscription(Handler<T> h) : handler(h) {}
        const HandlerIdentity& Identity() const override { return handler.Identity(); }
        void Deliver(const BusPayload& payload) const override { handler(payload.As<T>()); }
        Handler<T> handler;
    };

    template <class F>
    static void ReplayString(std::string_view key, F&& toHandler) {
        ReplayStringWith(key, &toHandler, [](void* f, const BusPayload& m) { (*static_cast<F*>(f))(m); });
    }
    template <class F>
    static void ReplayTyped(const std::type_info& type, F&& toHandler) {
        ReplayTypedWith(type, &toHandler, [](void* f, const BusPayload& m) { (*static_cast<F*>(f))(m); });
    }

    static void AddWithArgs(std::string_view key, Entry entry);
    static void RemoveWithArgs(std::string_view key, const HandlerIdentity& id);
    static void PublishWithArgs(std::string_view key, const BusPayload& payload);
    static void AddTyped(const std::type_info& type, Entry entry);
    static void RemoveTyped(const std::type_info& type, const HandlerIdentity& id);
    static void PublishTyped(const std::type_info& type, const BusPayload& payload);
    static void ReplayStringWith(std::string_view key, void* handler, Replayer replay);
    static void ReplayTypedWith(const std::type_info& type, void* handler, Replayer replay);
};

}  // namespace Zelta::Events
