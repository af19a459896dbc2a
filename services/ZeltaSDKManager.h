#pragma once
// The service-layer start-up component: one per run, kept across scene loads (a later copy destroys
// itself at creation). When created it starts the country lookup on its LGPDManager. Init, called
// once by the game manager's start, counts the first session of the day, makes the session id,
// starts the remote configuration with the callback it is given, creates the ad facade and starts
// the start-up routine: the social SDK at once (before Init returns), then, over the next frames,
// the Brazil wait, the consent decision, the ad SDK with the consent flags and, after it, the
// attribution SDK. Nothing here blocks the menu. At quit it sends "SessionEnd" and asks analytics to
// upload. Keys and ids come from the configuration asset (ZeltaConfig) and are never logged.
//
// Every step of Init is guarded: a failing one is logged and the next still runs, and the remote-
// configuration callback is answered exactly once whatever happens (with a failure answer when the
// fetch could not be started). Without the configuration asset the remote configuration behaves as
// off and the ad and attribution starts are skipped.
//
// This file also holds the consent decision: the consent routine with its 300-second cap and
// decision table, the start-up's bounded wait for the country lookup on a Brazilian-looking device,
// the final consent for personalised ads, and the tracking-authorisation state of the other mobile
// platform (never read as consent).
//
// Decision table of GatherUmpConsent (the Brazil rule comes later, with the ad flags: AdConsentFlags):
//   consent withdrawn in the settings          no consent (the vendor is not asked)
//   vendor Granted or NotRequired              consent
//   vendor Denied (also Unknown, Required)     no consent
//   vendor Error, in a GDPR country            the fallback dialog: Accept consent, Reject none
//   vendor Error, lookup found a non-GDPR code consent
//   vendor Error, country not confirmed        no consent
//   no answer within 300 s of real time        no consent; a dialog still open is taken away
//
// The start-up routine awaits the two routines below through named locals
// (engine::Routine wait = WaitForBrazilCountryLookup(); co_await wait;): g++ 12 mishandles
// temporary awaitables that own state.
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "services/consent/ConsentBasis.h"
#include "services/remoteconfig/RemoteConfigResponse.h"

class AppsFlyerManager;
class LGPDManager;
class ZeltaConfig;

class ZeltaSDKManager : public engine::Behaviour {
public:
    using RemoteConfigCallback = std::function<void(ZeltaSDK::RemoteConfigResponse)>;

    static constexpr double kConsentTimeoutSeconds = 300.0;

    // The registered instance; null before one is created and once it is gone.
    static ZeltaSDKManager* instance();

    // Editor-set.
    engine::Ref<AppsFlyerManager> appsFlyerManager;
    engine::Ref<LGPDManager> lgpdManager;

    // The configuration asset Init loaded; null before Init and when it is missing.
    std::shared_ptr<const ZeltaConfig> config;
    // Decimal text of a random integer from 1000 to 2147483646, drawn once per run by Init.
    std::string sessionID;
    // Local time of Init: the zero of the start-up timing events.
    engine::DateTime startTime;
    engine::DateTime GetStartTime() const { return startTime; }
    // This run's first-session-of-day flag, decided once by Init.
    bool isFirstSession = false;
    bool _appsFlyerInited = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Once per run; a second call only warns.
    void Init(RemoteConfigCallback remoteConfigCallback);
    // Starts the attribution SDK once; a second call only warns.
    void InitAppflyer();
    // The start-up routine; its first step (the social SDK) runs inside the StartCoroutine call.
    engine::Routine RunSDKAfterFrame();

    // Offered; nothing calls them.
    void SetPackageInfo() {}
    void AttPermissionRequest() {}
    std::string GetGameAnalyticVersion() const { return {}; }

    // The final consent for personalised ads, and what it rests on; set when the consent routine ends.
    static inline bool UserConsentGranted = false;
    static inline ConsentBasis UserConsentBasis = ConsentBasis::Undecided;

    // Tracking authorisation.
    static constexpr int ATT_NOT_DETERMINED = 0;
    static constexpr int ATT_RESTRICTED = 1;
    static constexpr int ATT_DENIED = 2;
    static constexpr int ATT_AUTHORIZED = 3;
    // The object the platform sends the tracking status to.
    static constexpr const char* ATTReceiverName = "ATTReceiver";
    static inline int LastATTStatus = -1;
    static bool ATTGranted() { return LastATTStatus == ATT_AUTHORIZED; }
    // Stores the status and answers the pending request once.
    static void HandleATTStatus(int status);
    // On Android there is no prompt: authorised at once. On iOS the request waits for the
    // platform's answer through the receiver.
    static void RequestATTAsync(std::function<void(int)> onComplete);

    // The consent routine's result.
    bool _umpAllowsAds = false;

    // The consent decision; ends within kConsentTimeoutSeconds of real time, then publishes it in
    // UserConsentGranted / UserConsentBasis and gives the social SDK its advertiser-tracking switch.
    engine::Routine GatherUmpConsent();

    // The device region's two-letter code is "BR", any case.
    static bool IsLikelyBrazilLocale();
    // On a Brazilian-looking device, waits (testing once a frame) until the country lookup has
    // finished, was never started, or BrazilLookupWaitSeconds of real time have passed.
    static engine::Routine WaitForBrazilCountryLookup();

    static void ResetConsentForTests();
    // Forgets the registered instance.
    static void ResetForTests();

private:
    bool _initCalled = false;
};
