#pragma once
// The conversions of ZeltaSDK.Helper that the stored encodings rely on. Helper is a namespace, not a
// class, so the general utilities that core/ adds later can join it without this library knowing
// them.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/time/DateTime.h"

namespace ZeltaSDK::Helper {

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

// true gives 1 and false 0; a text gives its decimal value (FormatError when it is not one); any
// other value gives 0.
int32_t ToInt(bool value);
int32_t ToInt(std::string_view value);
inline int32_t ToInt(const std::string& value) { return ToInt(std::string_view(value)); }
inline int32_t ToInt(const char* value) { return ToInt(std::string_view(value)); }
template <class T>
    requires(!TextLike<T> && !std::same_as<T, bool>)
int32_t ToInt(const T&) {
    return 0;
}

// A 32-bit int is true exactly when it is 1; a text exactly when its lower-case form is "true";
// any other value (a bool or a 64-bit int included) is false.
bool ToBool(int32_t value);
bool ToBool(std::string_view value);
inline bool ToBool(const std::string& value) { return ToBool(std::string_view(value)); }
inline bool ToBool(const char* value) { return ToBool(std::string_view(value)); }
template <class T>
    requires(!TextLike<T> && !std::same_as<T, int32_t>)
bool ToBool(const T&) {
    return false;
}

// Reads a stored date text: the en-US general form, and the older "MM/dd/yyyy h:mm tt" written in
// the device culture of its day. FormatError when it is neither. The kind is Unspecified.
engine::DateTime ToDateTime(std::string_view dateString);

}  // namespace ZeltaSDK::Helper
