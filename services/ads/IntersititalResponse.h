#pragma once
// The answer of an interstitial shown with a data value.
#include <any>
#include <cstdint>

namespace ZeltaSDK {

struct IntersititalResponse {
    bool isIntersititalCompleted = false;
    std::any data = int32_t{-1};  // a boxed -1 when not set
};

}  // namespace ZeltaSDK
