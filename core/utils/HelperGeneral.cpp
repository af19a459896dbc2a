/*
 * Implements the text, screen-shape and number helpers. The shape tests share one ratio, read from
 * the device on each call, and the word capitaliser walks decoded code points so that a multi-byte
 * letter is handled whole.
 */
#include "core/utils/HelperGeneral.h"

#include "engine/culture/CultureInfo.h"
#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace ZeltaSDK::Helper {

namespace {
constexpr int kUiLayer = 5;

// Height over width: 1080 x 1920 gives about 1.78, and the same screen turned sideways about 0.56.
float ScreenRatio() {
    const auto& facts = engine::Device::Facts();
    return static_cast<float>(facts.screenHeight) / static_cast<float>(facts.screenWidth);
}

// A character that is its own upper and lower form, such as a Chinese one, has no case and
// therefore ends a word in InWord.
bool HasCase(char32_t c) { return engine::TextCase::ToUpper(c, false) != c || engine::TextCase::ToLower(c, false) != c; }

// Letters, digits and the apostrophe keep a word going ("don't" is one word).
bool InWord(char32_t c) { return HasCase(c) || (c >= U'0' && c <= U'9') || c == U'\'' || c == U'\u2019'; }
}  // namespace

std::string ToPascalCase(std::string_view str) {
    std::u32string text = engine::Utf8::Decode(engine::TextCase::ToLower(str, engine::CultureInfo::EnUS()));
    bool inWord = false;
    for (char32_t& c : text) {
        // Raises a letter only where a word begins: "DON'T stop" becomes "Don't Stop", while "3d"
        // stays "3d" because the digit has already opened the word.
        if (!inWord && HasCase(c)) c = engine::TextCase::ToUpper(c, false);
        inWord = InWord(c);
    }
    return engine::Utf8::Encode(text);
}

std::string ToUpperCase(std::string_view str) { return engine::TextCase::ToUpper(str, engine::CultureInfo::EnUS()); }

std::string WhereIs(std::string_view, std::string_view) { return {}; }

double ConvertTimeToSecond(engine::TimeSpan time) { return time.TotalSeconds(); }

bool isIpad() { return ScreenRatio() <= 1.34f; }

bool isIphone8_iphone5() {
    float ratio = ScreenRatio();
    return ratio >= 1.36f && ratio < 2.0f;
}

bool isIphoneX() { return ScreenRatio() >= 2.0f; }

float GetWidthForPanel(float defaultWidth, float defaultHeight) {
    const auto& facts = engine::Device::Facts();
    float screenAspect = static_cast<float>(facts.screenWidth) / static_cast<float>(facts.screenHeight);
    // The default width cancels out, leaving aspect times defaultHeight: a 1080 x 2160 screen with
    // the defaults gives 0.5 * 1920 = 960.
    return screenAspect * defaultWidth / (defaultWidth / defaultHeight);
}

bool EventCheck() {
    // Without an event system nothing can be selected.
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected == nullptr || selected->layer != kUiLayer;
}

float Remap(float currentValue, float limit1, float limit2, float output1, float output2) {
    // The input limits must differ, or this divides by zero. Remap(5, 0, 10, 100, 200) gives 150,
    // and reversed output limits work too.
    return output1 + (currentValue - limit1) / (limit2 - limit1) * (output2 - output1);
}

}  // namespace ZeltaSDK::Helper
