#pragma once
// The consent-management vendor's flow: update the consent information, show the vendor's form
// when it is required, and answer with the resulting status. The callback is answered exactly
// once, on the main thread; an exception it throws is logged and goes no further.
#include <cstdint>
#include <functional>

class UMPConsentManager {
public:
    enum class ResultStatus : int32_t { Granted = 0, Denied = 1, NotRequired = 2, Unavailable = 3, Error = 4 };

    UMPConsentManager() = delete;

    static void RequestConsent(std::function<void(ResultStatus)> onComplete);

    static const char* ResultStatusName(ResultStatus status);
};
