#pragma once
// Persisted arrays are shared objects: the value cache, the persisted value and any caller may hold
// the very same array (and, in a jagged array, the very same row), so a change made in place is
// seen by every holder. A null pointer is an absent array.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ZeltaSDK {

template <class T>
using Array = std::shared_ptr<std::vector<T>>;

// An array of rows, each of its own length.
template <class T>
using Array2D = std::shared_ptr<std::vector<Array<T>>>;

template <class T>
Array<T> MakeArray(std::initializer_list<T> elements) {
    return std::make_shared<std::vector<T>>(elements);
}

template <class T>
Array<T> MakeArray(std::vector<T> elements) {
    return std::make_shared<std::vector<T>>(std::move(elements));
}

template <class T>
Array2D<T> MakeArray2D(std::initializer_list<std::initializer_list<T>> rows) {
    auto out = std::make_shared<std::vector<Array<T>>>();
    out->reserve(rows.size());
    for (const auto& row : rows) out->push_back(MakeArray<T>(row));
    return out;
}

}  // namespace ZeltaSDK
