/*
 * Writes typed values to PlayerPrefs and keeps the latest ones in a cache shared by the whole
 * class. Each Save overload turns its value into an int, float or text entry, remembers it unless
 * it is marked as a default, and flushes at once. SaveAtIndex depends on that cache: it changes
 * one element of a remembered array and saves the whole array again. GetName is separate and
 * extracts a bare function name from a source location.
 */
#include "persistence/DataManipulation.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace ZeltaSDK {

using engine::PlayerPrefs;

// Despite the name, the Save methods put a value in here only when isDefault is false. The cache
// is made on first use, so it can be used during static initialisation.
DataManipulation::Cache& DataManipulation::Defaults() {
    static Cache cache;
    return cache;
}

void DataManipulation::Remember(std::string_view key, std::any value) {
    Cache& cache = Defaults();
    if (auto it = cache.find(key); it != cache.end())
        it->second = std::move(value);
    else
        cache.emplace(std::string(key), std::move(value));
}

void DataManipulation::Flush() { PlayerPrefs::Save(); }

void DataManipulation::LogUndecodable(std::string_view key, const std::exception& error) {
    engine::Debug::LogError(fmt::format("Persisted key '{}' holds an entry that cannot be read ({}); using its default",
                                        key, engine::DescribeException(error)));
}

namespace {

// An increment of an entry of another kind counts from 0, as if there were none; the line comes
// once, since the increment writes the entry back in its own kind.
void CountsFromZeroIfOtherKind(std::string_view key, std::string_view expected) {
    // An absent entry is no error: the increment quietly starts from 0.
    const auto kind = PlayerPrefs::KindOf(key);
    if (!kind || *kind == expected) return;
    engine::Debug::LogError(fmt::format("Persisted key '{}' holds a '{}' entry where a '{}' one belongs; it counts on "
                                        "from 0",
                                        key, *kind, expected));
}

}  // namespace

void DataManipulation::Clear(std::string_view key) {
    PlayerPrefs::DeleteKey(key);
    // A reset that reports done must survive a crash right after it.
    Flush();
}

// Stored entries and remembered values go together; otherwise SaveAtIndex could bring a deleted
// array back from the cache.
void DataManipulation::ClearAll() {
    PlayerPrefs::DeleteAll();
    Defaults().clear();
    Flush();
}

// Clears only the remembered values and leaves the stored entries alone, so the next reads have to
// come from storage.
void DataManipulation::ResetForTests() { Defaults().clear(); }

void DataManipulation::Save(std::string_view key, int32_t value, bool isIncrement, bool isDefault) {
    if (isIncrement) {
        CountsFromZeroIfOtherKind(key, "int");
        // With 5 stored, an increment of 3 writes 8. The sum is made in unsigned arithmetic
        // because signed overflow is undefined; 2147483647 plus 1 wraps to -2147483648.
        value = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(PlayerPrefs::GetInt(key, 0)));
    }
    PlayerPrefs::SetInt(key, value);
    // Reads the value back, so the cache holds what PlayerPrefs now returns rather than what was
    // passed in.
    if (!isDefault) Remember(key, PlayerPrefs::GetInt(key));
    Flush();
}

void DataManipulation::Save(std::string_view key, float value, bool isIncrement, bool isDefault) {
    if (isIncrement) {
        CountsFromZeroIfOtherKind(key, "float");
        value += PlayerPrefs::GetFloat(key, 0);
    }
    PlayerPrefs::SetFloat(key, value);
    if (!isDefault) Remember(key, PlayerPrefs::GetFloat(key));
    Flush();
}

// 64-bit values are stored as decimal text, since they do not fit an int entry. A missing key is
// read as "0", so an increment starts from there, and the sum wraps as for 32-bit values.
void DataManipulation::Save(std::string_view key, int64_t value, bool isIncrement, bool isDefault) {
    if (isIncrement)
        value = static_cast<int64_t>(static_cast<uint64_t>(value) +
                                     static_cast<uint64_t>(StoredEncoding::ParseLong(PlayerPrefs::GetString(key, "0"))));
    PlayerPrefs::SetString(key, StoredEncoding::LongText(value));
    if (!isDefault) Remember(key, StoredEncoding::ParseLong(PlayerPrefs::GetString(key)));
    Flush();
}

void DataManipulation::Save(std::string_view key, const std::string& value, bool isDefault) {
    PlayerPrefs::SetString(key, value);
    if (!isDefault) Remember(key, PlayerPrefs::GetString(key));
    Flush();
}

void DataManipulation::SaveBool(std::string_view key, bool value, bool isDefault) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    // The entry is an int, 1 or 0, but the cache holds a bool, so a reader of the cache must ask
    // for bool.
    if (!isDefault) Remember(key, value);
    Flush();
}

void DataManipulation::Save(std::string_view key, engine::DateTime value, bool isDefault) {
    PlayerPrefs::SetString(key, StoredEncoding::DateTimeText(value));
    // The cache gets the value itself and not its text, so it needs no parsing when read from
    // there.
    if (!isDefault) Remember(key, value);
    Flush();
}

void DataManipulation::Save(std::string_view key, engine::TimeSpan value, bool isDefault) {
    PlayerPrefs::SetString(key, StoredEncoding::TimeSpanText(value));
    if (!isDefault) Remember(key, value);
    Flush();
}

// The text is built before anything is written, so a refused element leaves the entry as it was.
#define ZELTA_SAVE_ARRAYS(E)                                                               \
    void DataManipulation::Save(std::string_view key, const Array<E>& value, bool isDefault) {   \
        PlayerPrefs::SetString(key, StoredEncoding::ListText<E>(value, key));               \
        if (!isDefault) Remember(key, value);                                               \
        Flush();                                                                            \
    }                                                                                       \
    void DataManipulation::Save(std::string_view key, const Array2D<E>& value, bool isDefault) { \
        PlayerPrefs::SetString(key, StoredEncoding::RowsText<E>(value, key));               \
        if (!isDefault) Remember(key, value);                                               \
        Flush();                                                                            \
    }

// Each line defines two overloads, one for a flat array and one for rows. The cache keeps the
// shared pointer, not a copy, so later changes made by the caller show up in the remembered array
// as well.
ZELTA_SAVE_ARRAYS(int32_t)
ZELTA_SAVE_ARRAYS(int64_t)
ZELTA_SAVE_ARRAYS(float)
ZELTA_SAVE_ARRAYS(std::string)
ZELTA_SAVE_ARRAYS(bool)
ZELTA_SAVE_ARRAYS(engine::DateTime)
ZELTA_SAVE_ARRAYS(engine::TimeSpan)

#undef ZELTA_SAVE_ARRAYS

template <class E>
void DataManipulation::SaveElementAtIndex(std::string_view key, E value, int32_t index) {
    // Works from the cache alone. If the key has not been remembered, for example because it was
    // saved only as a default, nothing is written and no error is logged.
    Cache& cache = Defaults();
    auto it = cache.find(key);
    if (it == cache.end()) return;
    // The pointer form of any_cast gives null instead of throwing when the cached type differs.
    // The next line also turns away a null array and an index outside it, so the array is never
    // extended.
    const Array<E>* cached = std::any_cast<Array<E>>(&it->second);
    if (!cached || !*cached || index < 0 || static_cast<size_t>(index) >= (*cached)->size()) return;
    Array<E> array = *cached;  // Save replaces the cache entry that `cached` points into
    (*array)[static_cast<size_t>(index)] = value;
    // The entry is one text, so the whole list is written again: {4, 7, 9} with value 8 at index 1
    // is saved as {4, 8, 9}. The element was changed in place, so other holders of the array see
    // it too.
    Save(key, array, false);
}

void DataManipulation::SaveAtIndex(std::string_view key, const std::string& value, int32_t index) {
    SaveElementAtIndex<std::string>(key, value, index);
}
// The argument's type selects the array type that is looked up, so an int32_t passed for a
// remembered int64_t array changes nothing.
void DataManipulation::SaveAtIndex(std::string_view key, int32_t value, int32_t index) {
    SaveElementAtIndex<int32_t>(key, value, index);
}
void DataManipulation::SaveAtIndex(std::string_view key, int64_t value, int32_t index) {
    SaveElementAtIndex<int64_t>(key, value, index);
}
void DataManipulation::SaveAtIndex(std::string_view key, float value, int32_t index) {
    SaveElementAtIndex<float>(key, value, index);
}
void DataManipulation::SaveBoolAtIndex(std::string_view key, bool value, int32_t index) {
    SaveElementAtIndex<bool>(key, value, index);
}

std::string DataManipulation::GetName(std::source_location caller) {
    // "void Panel::OnResetPressed(int)" -> "OnResetPressed"; template arguments are dropped.
    std::string_view signature = caller.function_name();
    // Without a parenthesis the position is npos, and substr then keeps the whole text.
    size_t open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    // Template arguments must go before the search for the last separator, because they can
    // contain colons and spaces themselves. Walking backwards and counting depth finds the
    // matching bracket: in "Fill<A<int>>" the depth goes 1, 2, 1, 0 and the cut leaves "Fill".
    if (!head.empty() && head.back() == '>') {
        int depth = 0;
        size_t i = head.size();
        while (i > 0) {
            char c = head[--i];
            if (c == '>') ++depth;
            if (c == '<' && --depth == 0) break;
        }
        head = head.substr(0, i);
    }
    // Either a colon or a space ends the prefix, so this handles both "void Panel::Open" and a
    // free function such as "void Open".
    size_t start = head.find_last_of(": ");
    return std::string(start == std::string_view::npos ? head : head.substr(start + 1));
}

}  // namespace ZeltaSDK
