#pragma once
// The social-network client. Started at the first step of the service start-up, before the consent
// decision; its advertiser tracking stays off until the decision and goes on only with consent
// (ApplyConsent), and a withdrawal in the settings ("adevents.revoke_ad_consent") turns it off again.
// App events are sent only while the SDK is initialised. While the SDK's own interface covers the
// game, the game's time scale is 0. Main thread only.
#include <concepts>
#include <cstdint>
#include <string>

class FacebookManager {
public:
    FacebookManager() = delete;

    static void Init();
    // The consent decision for advertiser tracking; applied now when the SDK is initialised, else
    // when its initialisation completes.
    static void ApplyConsent(bool consent);

    // One paid ad impression, from the ad SDK's record of it (network, ad unit, format label, revenue).
    template <class Ad>
        requires requires(const Ad& ad) {
            { ad.networkName } -> std::convertible_to<std::string>;
            { ad.adUnitIdentifier } -> std::convertible_to<std::string>;
            { ad.adFormat } -> std::convertible_to<std::string>;
            { ad.revenue } -> std::convertible_to<double>;
        }
    static void SendAdImpressionEvent(const Ad& ad) {
        SendAdImpression(ad.networkName, ad.adUnitIdentifier, ad.adFormat, ad.revenue);
    }
    static void SendAdImpression(const std::string& networkName, const std::string& adUnitId,
                                 const std::string& adFormat, double revenue);

    // Offered; the game does not send them.
    static void SendLevelEvent(int32_t level);
    static void SendAdEvent(const std::string& adType);
    static void SendQuitTimeEvent(int32_t start, int32_t end);

    static void ResetForTests();

private:
    static void InitCallback();
    static void OnHideUnity(bool isGameShown);
    static void OnRevokeAdConsent();
    static void ActivateAndApplyTracking();
};
