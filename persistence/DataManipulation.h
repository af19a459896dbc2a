#pragma once
// The one gateway between the player's state and the preference store. Every save writes the
// key's entry in its stored form and flushes the store before it returns, and a process-wide
// cache keeps the last value saved under each key. Arrays in the cache are the saved objects
// themselves, not copies. Main thread only.
#include <any>
#include <concepts>
#include <cstdint>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Errors.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "persistence/Arrays.h"
#include "persistence/Helper.h"
#include "persistence/StoredEncoding.h"

namespace ZeltaSDK {

template <class T>
concept StoredScalar = std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, int64_t> ||
                       std::same_as<T, bool> || std::same_as<T, std::string> ||
                       std::same_as<T, engine::DateTime> || std::same_as<T, engine::TimeSpan>;

class DataManipulation {
public:
    DataManipulation() = default;

    // Deletes the key's entry and flushes; the cache keeps its value.
    static void Clear(std::string_view key);
    // Deletes every entry, flushes and empties the cache.
    static void ClearAll();

    // Empties the cache and leaves the store alone, as a new process would find it.
    static void ResetForTests();

protected:
    // The stored value of the key: the cached one when the key is cached, else the entry parsed
    // (and not cached). With no entry, the given default, which is cached when the key is not.
    // FormatError when the entry does not parse; InvalidCast when the key is cached as another type.
    template <class T>
    static T GetData(std::string_view key, const T& defaultValue);

    // GetData for the persisted values' constructors: an entry that does not parse is logged,
    // naming the key, and the default is used, so that one bad entry cannot stop the game.
    template <class T>
    static T GetDataOrDefault(std::string_view key, const T& defaultValue);

    // isIncrement adds the stored value (0 without an entry); isDefault leaves the cache alone.
    static void Save(std::string_view key, int32_t value, bool isIncrement = false, bool isDefault = false);
    static void Save(std::string_view key, float value, bool isIncrement = false, bool isDefault = false);
    static void Save(std::string_view key, int64_t value, bool isIncrement = false, bool isDefault = false);
    static void Save(std::string_view key, const std::string& value, bool isDefault = false);
    // A template so that a pointer or a number never passes for a bool.
    template <std::same_as<bool> B>
    static void Save(std::string_view key, B value, bool isDefault = false) {
        SaveBool(key, value, isDefault);
    }
    static void Save(std::string_view key, engine::DateTime value, bool isDefault = false);
    static void Save(std::string_view key, engine::TimeSpan value, bool isDefault = false);
    // Arrays: ArgumentError, before anything is written, when a string element holds "," (or
    // "|" in a jagged array).
    static void Save(std::string_view key, const Array<int32_t>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array<int64_t>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array<float>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array<std::string>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array<bool>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array<engine::DateTime>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array<engine::TimeSpan>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<int32_t>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<int64_t>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<float>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<std::string>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<bool>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<engine::DateTime>& value, bool isDefault = false);
    static void Save(std::string_view key, const Array2D<engine::TimeSpan>& value, bool isDefault = false);

    // Sets one element of the array cached under the key and saves the whole array; does nothing
    // without a cached array of that element type or with an index outside it.
    static void SaveAtIndex(std::string_view key, const std::string& value, int32_t index = 0);
    static void SaveAtIndex(std::string_view key, int32_t value, int32_t index = 0);
    static void SaveAtIndex(std::string_view key, int64_t value, int32_t index = 0);
    static void SaveAtIndex(std::string_view key, float value, int32_t index = 0);
    template <std::same_as<bool> B>
    static void SaveAtIndex(std::string_view key, B value, int32_t index = 0) {
        SaveBoolAtIndex(key, value, index);
    }

    // Returns its argument; without one, the name of the calling function ("OnResetPressed").
    static std::string GetName(std::string_view propertyName) { return std::string(propertyName); }
    static std::string GetName(std::source_location caller = std::source_location::current());

private:
    using Cache = std::map<std::string, std::any, std::less<>>;
    static Cache& Defaults();
    static bool HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }
    static void Remember(std::string_view key, std::any value);
    static void Flush();
    static void SaveBool(std::string_view key, bool value, bool isDefault);
    static void SaveBoolAtIndex(std::string_view key, bool value, int32_t index);
    template <class E>
    static void SaveElementAtIndex(std::string_view key, E value, int32_t index);
    static void LogUndecodable(std::string_view key, const std::exception& error);

    template <class T>
    static T Decode(std::string_view key);
};

namespace detail {
template <class T>
struct ArrayElement {
    static constexpr bool isArray = false;
    static constexpr bool isArray2D = false;
};
template <class E>
struct ArrayElement<Array<E>> {
    static constexpr bool isArray = true;
    static constexpr bool isArray2D = false;
    using type = E;
};
template <class E>
struct ArrayElement<Array2D<E>> {
    static constexpr bool isArray = false;
    static constexpr bool isArray2D = true;
    using type = E;
};
}  // namespace detail

template <class T>
T DataManipulation::Decode(std::string_view key) {
    using engine::PlayerPrefs;
    // An entry of another kind (text where a number belongs) is not read as zero: it is the
    // wrong form, like text that does not parse.
    constexpr const char* expected = std::is_same_v<T, int32_t> || std::is_same_v<T, bool> ? "int"
                                     : std::is_same_v<T, float>                              ? "float"
                                                                                             : "string";
    if (const auto kind = PlayerPrefs::KindOf(key); kind && *kind != expected)
        throw engine::FormatError("a '" + *kind + "' entry where a '" + std::string(expected) + "' one belongs");
    if constexpr (std::is_same_v<T, int32_t>)
        return PlayerPrefs::GetInt(key);
    else if constexpr (std::is_same_v<T, float>)
        return PlayerPrefs::GetFloat(key);
    else if constexpr (std::is_same_v<T, std::string>)
        return PlayerPrefs::GetString(key);
    else if constexpr (std::is_same_v<T, int64_t>)
        return StoredEncoding::ParseLong(PlayerPrefs::GetString(key));
    else if constexpr (std::is_same_v<T, bool>)
        return Helper::ToBool(PlayerPrefs::GetInt(key));
    else if constexpr (std::is_same_v<T, engine::DateTime>)
        return StoredEncoding::ParseDateTime(PlayerPrefs::GetString(key));
    else if constexpr (std::is_same_v<T, engine::TimeSpan>)
        return StoredEncoding::ParseTimeSpan(PlayerPrefs::GetString(key));
    else if constexpr (detail::ArrayElement<T>::isArray)
        return StoredEncoding::ParseList<typename detail::ArrayElement<T>::type>(PlayerPrefs::GetString(key));
    else if constexpr (detail::ArrayElement<T>::isArray2D)
        return StoredEncoding::ParseRows<typename detail::ArrayElement<T>::type>(PlayerPrefs::GetString(key));
    else
        static_assert(StoredScalar<T>, "not a stored type");
}

template <class T>
T DataManipulation::GetData(std::string_view key, const T& defaultValue) {
    if (HasKey(key)) {
        Cache& cache = Defaults();
        if (auto it = cache.find(key); it != cache.end()) {
            if (const T* cached = std::any_cast<T>(&it->second)) return *cached;
            throw engine::InvalidCast(std::string("'") + std::string(key) + "' is cached as another type");
        }
        return Decode<T>(key);
    }
    Defaults().try_emplace(std::string(key), defaultValue);
    return defaultValue;
}

template <class T>
T DataManipulation::GetDataOrDefault(std::string_view key, const T& defaultValue) {
    try {
        return GetData<T>(key, defaultValue);
    } catch (const engine::FormatError& e) {
        LogUndecodable(key, e);
        return defaultValue;
    }
}

}  // namespace ZeltaSDK
