#pragma once
// Facts about the device the game runs on. All injectable: the host sets them from its options,
// tests from their fixtures.
#include <string>

namespace engine {

struct DeviceFacts {
    std::string language = "eng";  // UI language, ISO 639-2 three-letter code
    std::string region = "US";     // two-letter country code
    int screenWidth = 1080;        // pixels
    int screenHeight = 1920;
    float smallestWidthDp = 411.0f;
    std::string appVersion = "1.0.0";
    std::string platform = "Android";
    std::string deviceModel = "Headless";
    std::string deviceUniqueIdentifier = "00000000-0000-0000-0000-000000000000";
    bool internetReachable = true;
};

class Device {
public:
    static const DeviceFacts& Facts();
    static void SetFacts(DeviceFacts facts);
    static void SetInternetReachable(bool reachable);
    static bool IsInternetReachable() { return Facts().internetReachable; }
};

}  // namespace engine
