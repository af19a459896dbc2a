#pragma once
// The facade's run state and the helpers its event families share. Internal to AmplitudeManager's
// sources.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsClient.h"
#include "sdk/remoteconfig/Parameter.h"
#include "services/analytics/AmplitudeManager.h"

struct AmplitudeManagerState {
    std::shared_ptr<sdk::analytics::AnalyticsClient> amplitude;
    bool isInit = false;
    // Per format, the context of the next ad and its copy for click events.
    std::optional<AmplitudeManager::Params> adEventRewardedParams, adEventRewardedClickParams;
    std::optional<AmplitudeManager::Params> adEventInterstitialParams, adEventInterstitialClickParams;
    std::optional<AmplitudeManager::Params> adEventBannerParams, adEventBannerClickParams;

    static AmplitudeManagerState& Get();

    bool Ready() const { return amplitude && isInit; }

    // The vendor mirror of an event, sent only once the remote-configuration fetch has succeeded,
    // whether or not the facade is initialised.
    static void MirrorToFirebase(const std::string& eventName, const std::vector<sdk::remoteconfig::Parameter>& parameters);
    // The current rank's name, or `fallback` without a rank manager.
    static std::string RankName(const std::string& fallback);
};
