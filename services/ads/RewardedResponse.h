#pragma once
// The answer to a rewarded-video request. Callers grant the reward only when it is completed.
#include <cstdint>

namespace ZeltaSDK {

struct RewardedResponse {
    bool isRewardedCompleted = false;
    int32_t data = -1;  // -1 when not set
};

}  // namespace ZeltaSDK
