/*
 * Loads a stored array once, keeps it in live_ as the working copy, and writes all of it back
 * after each change made through the setters. Bind fills live_ and records the key and type. Item,
 * SetItem and Add reach the elements through Live(), which refuses an object that has no value.
 */
#include "persistence/ZeltaDataArray.h"

#include <fmt/format.h>

namespace ZeltaSDK {

namespace {
[[noreturn]] void ThrowIndex(std::string_view key, int64_t index, size_t size) {
    throw engine::IndexOutOfRange(
        fmt::format("Index {} is outside the {} elements of the persisted array '{}'", index, size, key));
}
}  // namespace

template <class T>
void ZeltaDataArray<T>::Bind(const Array<T>& defaultValue, std::string key) {
    if (!defaultValue) return;
    key_ = std::move(key);
    // type_ marks the object as bound and SaveIt tests it, so it has to be set before the write at
    // the end.
    type_ = &typeid(T);
    live_ = GetDataOrDefault<Array<T>>(key_, defaultValue);
    const size_t loaded = live_ ? live_->size() : 0;
    if (live_ && loaded >= defaultValue->size()) return;
    // Stored by a build whose array was shorter: keep what is stored, take the default's tail.
    auto filled = std::make_shared<std::vector<T>>(defaultValue->size());
    // A default of {5, 6, 7} over a stored {1, 2} gives {1, 2, 7}. A stored array of four has
    // already returned above, uncut.
    for (size_t i = 0; i < filled->size(); ++i) (*filled)[i] = i < loaded ? (*live_)[i] : (*defaultValue)[i];
    live_ = std::move(filled);
    SaveIt(live_);
}

template <class T>
std::vector<T>& ZeltaDataArray<T>::Live() const {
    if (!live_) throw engine::MissingReference("The persisted array has no value yet; assign one with SetValue");
    return *live_;
}

template <class T>
void ZeltaDataArray<T>::SetValue(const Array<T>& value) {
    if (!value) throw engine::MissingReference(fmt::format("Cannot assign an absent array to '{}'", key_));
    // The copy keeps later changes to the caller's array out of live_. It also gives an unbound
    // object a value, held in memory only.
    live_ = std::make_shared<std::vector<T>>(*value);
    SaveIt(live_);
}

template <class T>
T ZeltaDataArray<T>::Item(int32_t index) const {
    const std::vector<T>& live = Live();
    if (index < 0 || static_cast<size_t>(index) >= live.size()) ThrowIndex(key_, index, live.size());
    return live[static_cast<size_t>(index)];
}

template <class T>
void ZeltaDataArray<T>::SetItem(int32_t index, T value) {
    std::vector<T>& live = Live();
    if (index < 0) ThrowIndex(key_, index, live.size());
    if (static_cast<size_t>(index) >= live.size()) {
        // The index itself is dropped: index 10 on three elements appends the value at 3 and
        // leaves no gap.
        Add(std::move(value));
        return;
    }
    live[static_cast<size_t>(index)] = std::move(value);
    SaveIt(live_);
}

template <class T>
void ZeltaDataArray<T>::Add(T value) {
    const std::vector<T>& live = Live();
    // The longer array is a new object, so a pointer copied from Value() earlier still shows the
    // shorter one.
    auto longer = std::make_shared<std::vector<T>>();
    longer->reserve(live.size() + 1);
    longer->insert(longer->end(), live.begin(), live.end());
    longer->push_back(std::move(value));
    live_ = std::move(longer);
    SaveIt(live_);
}

template <class T>
void ZeltaDataArray<T>::SaveIt(const Array<T>& value) {
    // An unbound object has no key to write under.
    if (!type_) return;
    Save(key_, value);
}

template class ZeltaDataArray<int32_t>;
template class ZeltaDataArray<int64_t>;
template class ZeltaDataArray<float>;
template class ZeltaDataArray<std::string>;
template class ZeltaDataArray<bool>;
template class ZeltaDataArray<engine::DateTime>;
template class ZeltaDataArray<engine::TimeSpan>;

}  // namespace ZeltaSDK
