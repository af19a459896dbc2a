#pragma once
// A persisted one-dimensional array bound to one key. It reads the store only when it is made; a
// stored array shorter than the default is then filled up from the default's tail and written
// back. Value() is the live array itself; the setters and Add() write the whole array through. A
// change made directly to the live array reaches the store only with this object's next write.
#include <cstdint>
#include <source_location>
#include <string>
#include <typeinfo>

#include "persistence/DataManipulation.h"

namespace ZeltaSDK {

template <class T>
class ZeltaDataArray : public DataManipulation {
    static_assert(StoredScalar<T>, "the element type has no stored form");

public:
    // An absent default makes an unbound object: no key, no store, memory only.
    ZeltaDataArray(Array<T> defaultValue, std::string propertyName) { Bind(defaultValue, std::move(propertyName)); }
    explicit ZeltaDataArray(Array<T> defaultValue, std::source_location caller = std::source_location::current()) {
        Bind(defaultValue, GetName(caller));
    }

    // Empty and null in an unbound object.
    const std::string& Key() const { return key_; }
    const std::type_info* Type() const { return type_; }

    const Array<T>& Value() const { return live_; }
    // Keeps a copy of the given array, then writes it. MissingReference for an absent array.
    void SetValue(const Array<T>& value);
    explicit operator Array<T>() const { return live_; }

    // IndexOutOfRange outside the array.
    T Item(int32_t index) const;
    // Within the array: sets the element in place and writes. At or past the end: Add(value).
    // IndexOutOfRange for a negative index.
    void SetItem(int32_t index, T value);
    // Replaces the live array by a longer copy ending in the value, and writes it.
    void Add(T value);

private:
    void Bind(const Array<T>& defaultValue, std::string key);
    void SaveIt(const Array<T>& value);
    std::vector<T>& Live() const;

    Array<T> live_;
    std::string key_;
    const std::type_info* type_ = nullptr;
};

using ZeltaIntArray = ZeltaDataArray<int32_t>;
using ZeltaLongArray = ZeltaDataArray<int64_t>;
using ZeltaFloatArray = ZeltaDataArray<float>;
using ZeltaStringArray = ZeltaDataArray<std::string>;
using ZeltaBoolArray = ZeltaDataArray<bool>;
using ZeltaDateTimeArray = ZeltaDataArray<engine::DateTime>;
using ZeltaTimeSpanArray = ZeltaDataArray<engine::TimeSpan>;

extern template class ZeltaDataArray<int32_t>;
extern template class ZeltaDataArray<int64_t>;
extern template class ZeltaDataArray<float>;
extern template class ZeltaDataArray<std::string>;
extern template class ZeltaDataArray<bool>;
extern template class ZeltaDataArray<engine::DateTime>;
extern template class ZeltaDataArray<engine::TimeSpan>;

}  // namespace ZeltaSDK
