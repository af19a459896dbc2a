#pragma once
// One persisted scalar bound to one key. Construction loads the stored value (or the default when
// the key has no entry) and writes it straight back, so every scalar key has an entry from its
// first construction on. Value() reads the key's last saved value through the cache; SetValue
// writes through and flushes. ToString() shows this object's own copy.
#include <cstdint>
#include <source_location>
#include <string>
#include <typeinfo>

#include "persistence/DataManipulation.h"

namespace ZeltaSDK {

template <class T>
class ZeltaData : public DataManipulation {
    // Arrays have their own persisted forms; a scalar over an array type does not compile.
    static_assert(StoredScalar<T>, "Wrong Data Type, please use [ZeltaDataArray] class");

public:
    ZeltaData(T defaultValue, std::string propertyName) : key_(std::move(propertyName)) { Load(defaultValue); }
    // Without a key, the key is the name of the function that makes the object.
    explicit ZeltaData(T defaultValue, std::source_location caller = std::source_location::current())
        : key_(GetName(caller)) {
        Load(defaultValue);
    }

    T Value() const { return GetData<T>(key_, data_); }
    void SetValue(T value) {
        data_ = value;
        SaveIt(value);
    }
    operator T() const { return Value(); }

    // Writes the value under the key without touching this object's copy.
    void SaveIt(const T& value) { Save(key_, value); }

    const std::string& Key() const { return key_; }
    const std::type_info& Type() const { return typeid(T); }
    std::string ToString() const;

private:
    void Load(const T& defaultValue) {
        data_ = GetDataOrDefault<T>(key_, defaultValue);
        SaveIt(data_);
    }

    T data_{};
    std::string key_;
};

using ZeltaInt = ZeltaData<int32_t>;
using ZeltaFloat = ZeltaData<float>;
using ZeltaLong = ZeltaData<int64_t>;
using ZeltaString = ZeltaData<std::string>;
using ZeltaBool = ZeltaData<bool>;
using ZeltaDateTime = ZeltaData<engine::DateTime>;
using ZeltaTimeSpan = ZeltaData<engine::TimeSpan>;

extern template class ZeltaData<int32_t>;
extern template class ZeltaData<float>;
extern template class ZeltaData<int64_t>;
extern template class ZeltaData<std::string>;
extern template class ZeltaData<bool>;
extern template class ZeltaData<engine::DateTime>;
extern template class ZeltaData<engine::TimeSpan>;

}  // namespace ZeltaSDK
