#pragma once
// The callbacks of one ad format. Every callback is optional and reaches the game on the main
// thread. Banners use loaded, load failed, clicked and revenue paid; only rewarded videos grant a
// reward.
#include <functional>
#include <string>

#include "sdk/mediation/AdInfo.h"
#include "sdk/mediation/AdReward.h"
#include "sdk/mediation/ErrorInfo.h"

namespace sdk::mediation {

struct AdListener {
    using AdCallback = std::function<void(const std::string& adUnitId, const AdInfo& adInfo)>;

    AdCallback onAdLoaded;
    std::function<void(const std::string& adUnitId, const ErrorInfo& error)> onAdLoadFailed;
    AdCallback onAdDisplayed;
    std::function<void(const std::string& adUnitId, const ErrorInfo& error, const AdInfo& adInfo)> onAdDisplayFailed;
    AdCallback onAdClicked;
    AdCallback onAdHidden;
    AdCallback onAdRevenuePaid;
    std::function<void(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo)> onAdReceivedReward;
};

}  // namespace sdk::mediation
