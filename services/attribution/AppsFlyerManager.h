#pragma once
// The attribution client, as far as the ad layer calls it: the ad funnel steps. The client itself
// (SDK start, conversion data, the other events) comes with the attribution SDK; until then the
// steps go nowhere.
#include <cstdint>

#include "core/runtime/Singleton.h"

class AppsFlyerManager : public Singleton<AppsFlyerManager> {
public:
    enum class AdsEvents : int32_t {
        Rewarded_Request = 0,
        Rewarded_Show = 1,
        Rewarded_Completion = 2,
        Interstitial_Request = 3,
        Interstitial_Show = 4,
        Interstitial_Completion = 5,
    };

    void SendAdEvent(AdsEvents kind);
};
