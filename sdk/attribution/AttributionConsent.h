#pragma once
// The player's consent as the attribution vendor takes it before it starts.
namespace sdk::attribution {

struct AttributionConsent {
    bool isUserSubjectToGDPR = false;
    bool hasConsentForDataUsage = false;
    bool hasConsentForAdsPersonalization = false;
};

}  // namespace sdk::attribution
