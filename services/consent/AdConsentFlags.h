#pragma once
// The consent flags the ad-mediation SDK is given, derived from the run's consent decision
// (ZeltaSDKManager::UserConsentGranted and UserConsentBasis):
//  - a withdrawal made in the settings (the persisted IsUserRemoveAdConsent) always gives consent
//    off and do-not-sell on;
//  - the Brazil rule (consent on, do-not-sell off) applies only where the consent vendor needed no
//    consent or failed without anybody refusing; never over a refusal, the dialog's Reject or a
//    time-out;
//  - otherwise consent follows the decision and do-not-sell is its negation.
struct AdConsentFlags {
    bool hasUserConsent = false;
    bool doNotSell = true;
    bool brazilRuleApplied = false;

    static AdConsentFlags Current();
    // Current(), warning "LGPD: Brazil detected. Manual consent set to TRUE." when the Brazil rule
    // applies: what the ad back-end sets when it starts the SDK.
    static AdConsentFlags ForSdkStart();
    // What a withdrawal during the run sets at once: consent off and do-not-sell on.
    static AdConsentFlags Revoked() { return AdConsentFlags{false, true, false}; }
};
