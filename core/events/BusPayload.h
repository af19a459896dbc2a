#pragma once
// A bus message's payload, untyped. Delivery borrows the publisher's value; the replay store keeps a
// copy made at publish time. Conversion back to a subscriber's type follows the bus rules: value
// types (bool, numbers, enumerations, pairs) need exactly their type and a payload; text and class
// payloads accept an absent payload; a class also accepts a payload of a class derived from it.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeName.h"

namespace Zelta::Events {

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Payloads that pass as absent; C++ has no null reference, so the handler gets an empty value.
template <class T>
inline constexpr bool kAbsentPasses =
    std::is_same_v<T, std::string> || (std::is_class_v<T> && !IsPair<T>::value && std::is_default_constructible_v<T>);

class BusPayload {
public:
    // No payload: what a key-only publish stores.
    BusPayload() = default;

    template <class T>
    static BusPayload Borrow(const T& value) {
        BusPayload p;
        p.value_ = &value;
        p.type_ = &typeid(T);
        p.copy_ = [](const void* v) -> std::shared_ptr<const void> {
            return std::make_shared<const T>(*static_cast<const T*>(v));
        };
        if constexpr (std::is_class_v<T>) p.throwAsPointer_ = [](const void* v) { throw static_cast<const T*>(v); };
        return p;
    }

    // A copy that owns its value; a borrowed payload must not outlive the publish call.
    BusPayload Stored() const {
        if (!value_ || owned_) return *this;
        BusPayload p = *this;
        p.owned_ = copy_(value_);
        p.value_ = p.owned_.get();
        return p;
    }

    bool HasValue() const { return value_ != nullptr; }

    // The payload as T, or an InvalidCast error.
    template <class T>
    const T& As() const {
        if (!value_) {
            if constexpr (kAbsentPasses<T>) {
                static const T empty{};
                return empty;
            } else {
                throw engine::InvalidCast("The bus payload is absent; the subscriber expects " +
                                          engine::DemangledTypeName(typeid(T)) + ".");
            }
        }
        if (*type_ == typeid(T)) return *static_cast<const T*>(value_);
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !IsPair<T>::value) {
            // A class payload reaches a subscriber of one of its public bases: the language converts a
            // thrown derived pointer to the base pointer a handler catches.
            if (throwAsPointer_) {
                try {
                    throwAsPointer_(value_);
                } catch (const T* base) {
                    return *base;
                } catch (...) {
                }
            }
        }
        throw engine::InvalidCast("Specified cast is not valid: the bus payload is " +
                                  engine::DemangledTypeName(*type_) + ", the subscriber expects " +
                                  engine::DemangledTypeName(typeid(T)) + ".");
    }

private:
    const void* value_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::shared_ptr<const void> owned_;
    std::shared_ptr<const void> (*copy_)(const void*) = nullptr;
    void (*throwAsPointer_)(const void*) = nullptr;
};

}  // namespace Zelta::Events
