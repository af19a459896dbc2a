#pragma once
// What the run's consent decision rests on. The ad flags depend on it beyond the plain yes or no:
// the Brazil rule may turn on consent only where nobody refused it.
#include <cstdint>

enum class ConsentBasis : int32_t {
    Undecided,                  // the consent routine has not ended
    SdkGranted,                 // the consent vendor holds consent
    SdkNotRequired,             // the vendor needs none here
    SdkDenied,                  // the vendor holds no consent (also unknown or still required)
    SdkErrorOutsideGdpr,        // the vendor failed; the country lookup placed the player outside the GDPR
    SdkErrorUnconfirmedRegion,  // the vendor failed; nothing confirmed the player outside the GDPR
    PopupAccepted,              // the fallback dialog's Accept
    PopupRejected,              // the fallback dialog's Reject
    TimedOut,                   // no answer within the cap
    Withdrawn,                  // the player withdrew consent in the settings (persisted)
};

const char* ConsentBasisName(ConsentBasis basis);
