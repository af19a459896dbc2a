/*
 * Keeps a stored array of rows in live_ and writes the whole of it after each change made through
 * the setters. Bind checks the default, loads the stored value and merges the two where the stored
 * one is too small. Element reads and writes go through Row, which takes the range check from
 * Item(row) and adds the one for an absent row.
 */
#include "persistence/ZeltaDataArray2D.h"

#include <fmt/format.h>

namespace ZeltaSDK {

namespace {
[[noreturn]] void ThrowIndex(std::string_view key, std::string_view what, int64_t index, size_t size) {
    throw engine::IndexOutOfRange(
        fmt::format("{} index {} is outside the {} of the persisted array '{}'", what, index, size, key));
}
}  // namespace

template <class T>
void ZeltaDataArray2D<T>::Bind(const Array2D<T>& defaultValue) {
    // The default is checked before the store is read, since the merge below dereferences its rows
    // without a test.
    if (!defaultValue) throw engine::ArgumentError(fmt::format("The jagged array '{}' needs a default", key_));
    for (const auto& row : *defaultValue)
        if (!row) throw engine::ArgumentError(fmt::format("The default of the jagged array '{}' has an absent row", key_));

    live_ = GetDataOrDefault<Array2D<T>>(key_, defaultValue);
    if (defaultValue->empty()) return;

    const size_t loadedRows = live_ ? live_->size() : 0;
    // The merge is built beside live_, because only after the last row is it known whether
    // anything was filled in. Default rows {1, 2} and {3, 4, 5} over stored {9, 8, 7} and {6} give
    // {9, 8} and {6, 4, 5}: the short second row makes the whole value take the default's shape,
    // so the 7 is dropped.
    auto candidate = std::make_shared<std::vector<Array<T>>>();
    candidate->reserve(defaultValue->size());
    bool filled = false;
    for (size_t r = 0; r < defaultValue->size(); ++r) {
        const Array<T>& defaultRow = (*defaultValue)[r];
        if (r >= loadedRows) {
            candidate->push_back(defaultRow);  // the default's own row object
            filled = true;
            continue;
        }
        const Array<T>& loadedRow = (*live_)[r];
        // An absent stored row counts as empty and is taken wholly from the default.
        const size_t loaded = loadedRow ? loadedRow->size() : 0;
        auto row = std::make_shared<std::vector<T>>(defaultRow->size());
        for (size_t c = 0; c < row->size(); ++c) {
            if (c < loaded) {
                (*row)[c] = (*loadedRow)[c];
            } else {
                (*row)[c] = (*defaultRow)[c];
                filled = true;
            }
        }
        candidate->push_back(std::move(row));
    }
    // Only a value that had to grow takes the default's shape; otherwise the stored shape stays.
    if (!filled) return;
    live_ = std::move(candidate);
    SaveIt(live_);
}

template <class T>
std::vector<T>& ZeltaDataArray2D<T>::Row(int32_t row) const {
    const Array<T>& r = Item(row);
    if (!r) throw engine::MissingReference(fmt::format("Row {} of the persisted array '{}' is absent", row, key_));
    return *r;
}

template <class T>
void ZeltaDataArray2D<T>::SetValue(const Array2D<T>& value) {
    if (!value) throw engine::MissingReference(fmt::format("Cannot assign an absent jagged array to '{}'", key_));
    // Only the outer vector is new. The rows are shared with the argument, so setting one element
    // later also changes the caller's row.
    live_ = std::make_shared<std::vector<Array<T>>>(*value);
    SaveIt(live_);
}

template <class T>
const Array<T>& ZeltaDataArray2D<T>::Item(int32_t row) const {
    if (!live_) throw engine::MissingReference(fmt::format("The persisted array '{}' has no value", key_));
    if (row < 0 || static_cast<size_t>(row) >= live_->size()) ThrowIndex(key_, "Row", row, live_->size());
    return (*live_)[static_cast<size_t>(row)];
}

template <class T>
T ZeltaDataArray2D<T>::Item(int32_t row, int32_t column) const {
    const std::vector<T>& r = Row(row);
    if (column < 0 || static_cast<size_t>(column) >= r.size()) ThrowIndex(key_, "Element", column, r.size());
    return r[static_cast<size_t>(column)];
}

// An absent row is accepted here; element access to it then raises MissingReference in Row.
template <class T>
void ZeltaDataArray2D<T>::SetItem(int32_t row, Array<T> value) {
    Item(row);  // range check
    (*live_)[static_cast<size_t>(row)] = std::move(value);
    SaveIt(live_);
}

template <class T>
void ZeltaDataArray2D<T>::SetItem(int32_t row, int32_t column, T value) {
    std::vector<T>& r = Row(row);
    if (column < 0 || static_cast<size_t>(column) >= r.size()) ThrowIndex(key_, "Element", column, r.size());
    r[static_cast<size_t>(column)] = std::move(value);
    SaveIt(live_);
}

template class ZeltaDataArray2D<int32_t>;
template class ZeltaDataArray2D<int64_t>;
template class ZeltaDataArray2D<float>;
template class ZeltaDataArray2D<std::string>;
template class ZeltaDataArray2D<bool>;
template class ZeltaDataArray2D<engine::DateTime>;
template class ZeltaDataArray2D<engine::TimeSpan>;

}  // namespace ZeltaSDK
