#pragma once
// Builders for the declared defaults of the key lists, so that a list line reads like the key
// tables ("9 values, all false", "6 rows of 5"). Every call builds new array objects.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "persistence/Arrays.h"

namespace ZeltaSDK::Defaults {

inline Array<int32_t> Ints(std::initializer_list<int32_t> values) { return MakeArray<int32_t>(values); }
inline Array<bool> Bools(std::initializer_list<bool> values) { return MakeArray<bool>(values); }
inline Array<std::string> Strings(std::initializer_list<std::string> values) { return MakeArray<std::string>(values); }

template <class T>
Array<T> Repeat(size_t count, T value) {
    return std::make_shared<std::vector<T>>(count, value);
}

template <class T>
Array<T> Concat(std::initializer_list<Array<T>> parts) {
    auto out = std::make_shared<std::vector<T>>();
    for (const auto& part : parts) out->insert(out->end(), part->begin(), part->end());
    return out;
}

inline Array2D<int32_t> IntRows(std::initializer_list<std::initializer_list<int32_t>> rows) {
    return MakeArray2D<int32_t>(rows);
}

// `rows` rows, each a separate copy of `row`.
template <class T>
Array2D<T> RepeatRows(size_t rows, const Array<T>& row) {
    auto out = std::make_shared<std::vector<Array<T>>>();
    for (size_t r = 0; r < rows; ++r) out->push_back(std::make_shared<std::vector<T>>(*row));
    return out;
}

// One row per length, its first value true and the others false.
inline Array2D<bool> FirstTrueRows(std::initializer_list<size_t> lengths) {
    auto out = std::make_shared<std::vector<Array<bool>>>();
    for (size_t length : lengths) {
        auto row = std::make_shared<std::vector<bool>>(length, false);
        if (length > 0) (*row)[0] = true;
        out->push_back(row);
    }
    return out;
}

// One row per base b: b, 2b, ..., count * b.
inline Array2D<int32_t> MultiplesRows(std::initializer_list<int32_t> bases, int32_t count) {
    auto out = std::make_shared<std::vector<Array<int32_t>>>();
    for (int32_t base : bases) {
        auto row = std::make_shared<std::vector<int32_t>>();
        for (int32_t k = 1; k <= count; ++k) row->push_back(base * k);
        out->push_back(row);
    }
    return out;
}

// One row per value, the value `length` times.
inline Array2D<int32_t> ConstantRows(std::initializer_list<int32_t> values, size_t length) {
    auto out = std::make_shared<std::vector<Array<int32_t>>>();
    for (int32_t value : values) out->push_back(std::make_shared<std::vector<int32_t>>(length, value));
    return out;
}

}  // namespace ZeltaSDK::Defaults
