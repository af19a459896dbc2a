#pragma once
// Why a load or a display failed.
#include <cstdint>
#include <string>

namespace sdk::mediation {

struct ErrorInfo {
    // The vendor's own codes used by the local service.
    static constexpr int32_t kNoFill = 204;
    static constexpr int32_t kNotInitialized = -5601;
    static constexpr int32_t kNotReady = -24;
    static constexpr int32_t kDisplayFailed = -23;

    int32_t code = 0;
    std::string message;
    int32_t mediatedNetworkErrorCode = 0;  // the error of the network that served the ad
};

}  // namespace sdk::mediation
