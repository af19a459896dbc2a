#pragma once
// The SDK's small general utilities: JSON, joining and case, shuffles, screen-shape tests, a linear
// remap, a panel width, the UI selection test and a time conversion.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/runtime/ZeltaLogger.h"
#include "engine/json/Json.h"
#include "engine/math/Random.h"
#include "engine/time/TimeSpan.h"

namespace ZeltaSDK::Helper {

// The compact JSON text of a record.
template <class T>
std::string ToJson(const T& obj) {
    return engine::Json::ToJson(obj);
}
// The JSON texts of the elements, in order, joined with "|"; empty for no elements.
template <class T>
std::string ToJson(const std::vector<T>& lis) {
    std::string out;
    for (size_t i = 0; i < lis.size(); ++i) {
        if (i > 0) out += '|';
        out += engine::Json::ToJson(lis[i]);
    }
    return out;
}
// The record the text holds; absent for a top-level null. FormatError for bad text or types.
template <class T>
std::optional<T> FromJson(std::string_view jsonFile) {
    return engine::Json::FromJson<T>(jsonFile);
}

// The elements' text forms with `seperator` between two of them; empty for no elements.
template <class T>
std::string Join(const std::vector<T>& array, std::string_view seperator = "") {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += seperator;
        out += Zelta::Utils::ZeltaLogger::TextOf(array[i]);
    }
    return out;
}

// Lower case, then the first letter of each word upper case (en-US rules).
std::string ToPascalCase(std::string_view str);
std::string ToUpperCase(std::string_view str);
std::string WhereIs(std::string_view _file, std::string_view _type);
double ConvertTimeToSecond(engine::TimeSpan time);

// In-place Fisher-Yates from the end; every order equally likely. Each call has its own generator,
// seeded from the shared random source, so orders differ between calls and repeat under one seed.
template <class T>
void ShuffleArray(std::vector<T>& array) {
    engine::RandomSource random(engine::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    for (size_t n = array.size(); n >= 2; --n) {
        auto k = static_cast<size_t>(random.Range(0, static_cast<int32_t>(n)));
        std::swap(array[k], array[n - 1]);
    }
}
template <class T>
void ShuffleList(std::vector<T>& list) {
    ShuffleArray(list);
}

// Screen height / width: at most 1.34 (tablets and landscape), from 1.36 to below 2.0, or 2.0 and
// more. A ratio between 1.34 and 1.36 is none of them.
bool isIpad();
bool isIphone8_iphone5();
bool isIphoneX();
// The width of a panel `defaultHeight` tall with the screen's aspect ratio.
float GetWidthForPanel(float defaultWidth = 1080.0f, float defaultHeight = 1920.0f);
// True unless the event system has a UI-layer object selected.
bool EventCheck();
// Linear, not clamped.
float Remap(float currentValue, float limit1, float limit2, float output1, float output2);

}  // namespace ZeltaSDK::Helper
