#pragma once
// What AdManager::Init hands the back-end it creates: the SDK key, the three ad-unit ids, the
// facade's load-result handlers (0 loaded, 1 failed) and whether the SDK start waits for StartInit.
#include <cstdint>
#include <functional>
#include <string>

namespace ZeltaSDK {

struct MediationSetup {
    std::string applovinKey;
    std::string banner_unit_id;
    std::string intersititial_unit_id;
    std::string rewarded_unit_id;
    std::function<void(int32_t)> intersititialFailCallback;
    std::function<void(int32_t)> rewardedFailCallback;
    bool deferInit = true;
};

}  // namespace ZeltaSDK
