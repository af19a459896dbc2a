/*
 * Turns the current consent state into the flags for the ad SDK by testing rules in order of
 * precedence: withdrawal, then the Brazil rule, then the plain decision. Nothing is cached, so
 * each call sees the latest state.
 */
#include "services/consent/AdConsentFlags.h"

#include "engine/log/Log.h"
#include "persistence/DataModel.h"
#include "services/ZeltaSDKManager.h"
#include "services/consent/LGPDManager.h"

namespace {

bool BrazilRuleMayApply(ConsentBasis basis) {
    switch (basis) {
        case ConsentBasis::SdkNotRequired:
        case ConsentBasis::SdkErrorOutsideGdpr:
        case ConsentBasis::SdkErrorUnconfirmedRegion: return true;
        default: return false;
    }
}

}  // namespace

AdConsentFlags AdConsentFlags::Current() {
    if (ZeltaSDK::DataModel::IsUserRemoveAdConsent().Value()) return Revoked();
    // The basis is tested first: IsBrazil may log a fallback warning, which is pointless when the
    // rule cannot apply.
    if (BrazilRuleMayApply(ZeltaSDKManager::UserConsentBasis) && LGPDManager::IsBrazil()) return AdConsentFlags{true, false, true};
    const bool consent = ZeltaSDKManager::UserConsentGranted;
    return AdConsentFlags{consent, !consent, false};
}

AdConsentFlags AdConsentFlags::ForSdkStart() {
    AdConsentFlags flags = Current();
    if (flags.brazilRuleApplied) engine::Debug::LogWarning("LGPD: Brazil detected. Manual consent set to TRUE.");
    return flags;
}
