#pragma once
// The attribution client, a component of the main scene. Init starts the SDK after the consent
// decision and hands it the consent first; the install's conversion data becomes product-analytics
// user properties; a small vocabulary of events reports the ad funnel, every fifth paid impression,
// ranks reached and the session length at quit. A withdrawal of consent in the settings
// ("adevents.revoke_ad_consent") withdraws it from the SDK too. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/runtime/Singleton.h"
#include "engine/time/DateTime.h"
#include "sdk/attribution/IConversionDataReceiver.h"

class AppsFlyerManager : public Singleton<AppsFlyerManager>, public sdk::attribution::IConversionDataReceiver {
public:
    enum class AdsEvents : int32_t {
        Rewarded_Request = 0,
        Rewarded_Show = 1,
        Rewarded_Completion = 2,
        Interstitial_Request = 3,
        Interstitial_Show = 4,
        Interstitial_Completion = 5,
    };
    static const char* AdsEventsName(AdsEvents kind);

    // The developer key in use (never logged).
    static inline std::string devKey;
    // When Init ran; empty before, so a quit before it reports no session length.
    static inline std::optional<engine::DateTime> gameStartTime;

    // Each step is guarded: a failing one is logged and the next still runs.
    void Init(const std::string& key, const std::string& appID);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override {}
    void onAppOpenAttribution(const std::string& attributionData) override {}
    void onAppOpenAttributionFailure(const std::string& error) override {}

    // "ad_<kind>" with "ad_type" = the kind's name.
    void SendAdEvent(AdsEvents kind);
    // "watchedrewarded_<count>" with "watched" = the count.
    void SendRVEvent(int32_t count);
    // "new rank <name>" with "rank" = the name.
    void SendReachedRankEvent(const std::string& rankName);
    // "quittime_<lower>_<upper>" with "time" = "<lower>_<upper>", the bucket of the seconds since Init.
    void SendQuitTimeEvent();
    // "level_completion_<CurrentLevel>" with "level" = CurrentLevel; nothing sends it.
    void SendLevelEvent();

    // The session-length bucket (lower, upper) of t seconds.
    static std::pair<int32_t, int32_t> QuitTimeBucket(float seconds);

    void OnApplicationQuit() override { SendQuitTimeEvent(); }
    void OnDestroy() override;

    static void ResetForTests();

private:
    void OnRevokeAdConsent();
};
