#pragma once
// The service-layer start-up component. This part holds the consent decision: the consent routine
// with its 300-second cap and decision table, the start-up's bounded wait for the country lookup on a
// Brazilian-looking device, the final consent for personalised ads, and the tracking-authorisation
// state of the other mobile platform (never read as consent).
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

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"
#include "services/consent/ConsentBasis.h"

class ZeltaSDKManager : public engine::Behaviour {
public:
    static constexpr double kConsentTimeoutSeconds = 300.0;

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
};
