#pragma once
// A persisted jagged array (rows of their own lengths) bound to one key. When it is made, missing
// rows and short rows of the stored value are filled up from the default, and the value then takes
// exactly the default's shape; a stored value that needs nothing filled in stays whole. Item(i) is
// the live row itself; the setters write the whole value through.
#include <cstdint>
#include <source_location>
#include <string>
#include <typeinfo>

#include "persistence/DataManipulation.h"

namespace ZeltaSDK {

template <class T>
class ZeltaDataArray2D : public DataManipulation {
    static_assert(StoredScalar<T>, "the element type has no stored form");

public:
    // ArgumentError for an absent default or an absent default row: the declarations never have one.
    ZeltaDataArray2D(Array2D<T> defaultValue, std::string propertyName) : key_(std::move(propertyName)) {
        Bind(defaultValue);
    }
    explicit ZeltaDataArray2D(Array2D<T> defaultValue, std::source_location caller = std::source_location::current())
        : key_(GetName(caller)) {
        Bind(defaultValue);
    }

    const std::string& Key() const { return key_; }
    const std::type_info* Type() const { return &typeid(T); }

    const Array2D<T>& Value() const { return live_; }
    // A new outer array holding the argument's own rows, then written. MissingReference for an
    // absent value.
    void SetValue(const Array2D<T>& value);
    explicit operator Array2D<T>() const { return live_; }

    // IndexOutOfRange outside the value; the jagged array never grows.
    const Array<T>& Item(int32_t row) const;
    T Item(int32_t row, int32_t column) const;
    // Puts the row object itself at the index, then writes.
    void SetItem(int32_t row, Array<T> value);
    void SetItem(int32_t row, int32_t column, T value);

private:
    void Bind(const Array2D<T>& defaultValue);
    void SaveIt(const Array2D<T>& value) { Save(key_, value); }
    std::vector<T>& Row(int32_t row) const;

    Array2D<T> live_;
    std::string key_;
};

using ZeltaInt2DArray = ZeltaDataArray2D<int32_t>;
// Holds int, not long: stored exactly like ZeltaInt2DArray.
using ZeltaLong2DArray = ZeltaDataArray2D<int32_t>;
using ZeltaString2DArray = ZeltaDataArray2D<std::string>;
using ZeltaFloat2DArray = ZeltaDataArray2D<float>;
using ZeltaBool2DArray = ZeltaDataArray2D<bool>;
using ZeltaDateTime2DArray = ZeltaDataArray2D<engine::DateTime>;
using ZeltaTimeSpan2DArray = ZeltaDataArray2D<engine::TimeSpan>;

extern template class ZeltaDataArray2D<int32_t>;
extern template class ZeltaDataArray2D<int64_t>;
extern template class ZeltaDataArray2D<float>;
extern template class ZeltaDataArray2D<std::string>;
extern template class ZeltaDataArray2D<bool>;
extern template class ZeltaDataArray2D<engine::DateTime>;
extern template class ZeltaDataArray2D<engine::TimeSpan>;

}  // namespace ZeltaSDK
