#pragma once
// The only way the game shows advertisements: the bottom banner, interstitials paced by level and
// time, and rewarded videos that a skip-ad ticket can replace. It sits over one mediation back-end
// (IMediation) made by Init, reads its pacing from the data model and stores each placement's
// context for the ad analytics. Ads are off (no banner, no interstitial; rewarded videos still
// offered) while GameManager::IsAdRemoveActive(). Main thread only.
//
// Every request is answered exactly once: an interstitial's continuation at once when no ad is due
// or ready, after the ad closes, or when it fails to show; a rewarded request with a ticket at once,
// else when the video closes or fails, or at once (not completed) when none is ready.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "services/ads/IMediation.h"
#include "services/ads/MediationSetup.h"
#include "services/ads/RewardedResponse.h"

namespace ZeltaSDK {

class AdManager {
public:
    // The mediation back-ends the configuration asset can name.
    enum class Mediation : int32_t { Ironsource = 0, ApplovinMAX = 1 };

    using RewardedCallback = std::function<void(RewardedResponse)>;
    // Makes the back-end for Init; the ad-mediation adapter installs it.
    using MediationFactory = std::function<std::shared_ptr<IMediation>(MediationSetup setup)>;

    // The fixed answers: no ad (or a failed one), and a ticket spent instead of an ad.
    static constexpr RewardedResponse failRewardedResponse{false, -1};
    static constexpr RewardedResponse ticketResponse{true, -1};

    AdManager() = delete;

    static void SetMediationFactory(MediationFactory factory);

    static void Init(const std::string& applovinKey, const std::string& banner_unit_id,
                     const std::string& intersititial_unit_id, const std::string& rewarded_unit_id);
    // After the consent decision: starts the back-end's SDK.
    static void StartSdkInit();
    // The back-end, when its SDK reports itself ready.
    static void OnSdkInitialized();
    static void ShowMediationDebugger();

    static void ShowBanner();
    static void HideBanner();

    // `InLevelAds`: asked from inside a level; `isMission`: an operation level (its own interval);
    // `fromButton`: asked by a result panel's button. `callback` may be empty.
    static void ShowIntersititial(bool InLevelAds, std::function<void()> callback, bool isMission, bool fromButton);
    static void ShowIntersititialAfterEndGame(const std::string& context, std::function<void()> callback);
    // Spends `ticketCount` skip-ad tickets instead of an ad while the player holds one.
    static void ShowRewarded(RewardedCallback callback, int32_t ticketCount);

    // Load results of the back-end: 0 loaded, 1 failed.
    static void OnIntersititialFailCallback(int32_t attempt);
    static void OnRewardedFailCallback(int32_t attempt);
    // "adevents.revoke_ad_consent": the player withdrew ad consent in the settings.
    static void OnRevokeAdConsent();

    // State.
    static bool isInitialized();
    static bool isSdkReady();
    static IMediation* mediation();
    static int32_t intersititial_retryAttempt();
    static int32_t rewarded_retryAttempt();
    // The end of the last interstitial, or of the last rewarded video that paid out; the first use
    // of the facade in a run counts as one.
    static engine::DateTime LastInterstitial();
    static void SetLastInterstitial(engine::DateTime value);

    // Forgets the whole state (and any pending delay), as at the start of a run.
    static void ResetForTests();
};

}  // namespace ZeltaSDK
