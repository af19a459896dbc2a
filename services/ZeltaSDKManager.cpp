#include "services/ZeltaSDKManager.h"

#include <memory>
#include <string>

#include "engine/culture/AsciiText.h"
#include "engine/culture/NumberFormat.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "persistence/DataModel.h"
#include "services/attribution/FacebookManager.h"
#include "services/consent/AdConsentFlags.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GDPRConsentPopup.h"
#include "services/consent/LGPDManager.h"
#include "services/consent/UMPConsentManager.h"

namespace {

using ResultStatus = UMPConsentManager::ResultStatus;

// One run of the consent routine, shared with the answers it waits for.
struct ConsentRound {
    bool resolved = false;
    bool closed = false;  // the routine has ended: later answers change nothing
    bool allows = false;
    ConsentBasis basis = ConsentBasis::Undecided;
    bool popupShown = false;
};

void LogLateAnswer() {
    engine::Debug::LogWarning("[Consent] A consent answer came after the decision was taken; it is ignored.");
}

void Resolve(const std::shared_ptr<ConsentRound>& round, bool allows, ConsentBasis basis) {
    if (round->closed) {
        LogLateAnswer();
        return;
    }
    if (round->resolved) return;
    round->resolved = true;
    round->allows = allows;
    round->basis = basis;
}

void OnUmpResult(const std::shared_ptr<ConsentRound>& round, ResultStatus status) {
    if (round->closed) {
        LogLateAnswer();
        return;
    }
    switch (status) {
        case ResultStatus::Denied: Resolve(round, false, ConsentBasis::SdkDenied); return;
        case ResultStatus::Granted: Resolve(round, true, ConsentBasis::SdkGranted); return;
        case ResultStatus::NotRequired: Resolve(round, true, ConsentBasis::SdkNotRequired); return;
        case ResultStatus::Unavailable:
        case ResultStatus::Error: break;
    }
    if (LGPDManager::IsInGDPRRegion()) {
        engine::Debug::LogWarning("[Consent] UMP unavailable in GDPR region → falling back to custom popup.");
        round->popupShown = true;
        GDPRConsentPopup::Show([round](bool accepted) {
            Resolve(round, accepted, accepted ? ConsentBasis::PopupAccepted : ConsentBasis::PopupRejected);
        });
    } else if (LGPDManager::IsOutsideGDPRByLookup()) {
        Resolve(round, true, ConsentBasis::SdkErrorOutsideGdpr);
    } else {
        // Only a country the lookup confirmed outside the GDPR lets a failed vendor count as consent.
        engine::Debug::LogWarning("[Consent] UMP unavailable and the country is not confirmed outside the GDPR region → no consent.");
        Resolve(round, false, ConsentBasis::SdkErrorUnconfirmedRegion);
    }
}

std::function<void(int)>& PendingATT() {
    static std::function<void(int)> pending;
    return pending;
}

}  // namespace

engine::Routine ZeltaSDKManager::GatherUmpConsent() {
    auto round = std::make_shared<ConsentRound>();
    if (ZeltaSDK::DataModel::IsUserRemoveAdConsent().Value()) {
        engine::Debug::Log("[Consent] Ad consent was withdrawn in the settings; ads start without it.");
        Resolve(round, false, ConsentBasis::Withdrawn);
    } else {
        UMPConsentManager::RequestConsent([round](ResultStatus status) { OnUmpResult(round, status); });
    }
    const double start = engine::Time::realtimeSinceStartup();
    while (!round->resolved && engine::Time::realtimeSinceStartup() - start < kConsentTimeoutSeconds) {
        co_await engine::NextFrame{};
    }
    if (!round->resolved) {
        engine::Debug::LogWarning("[Consent] UMP/popup timed out (5min); defaulting to no consent.");
        round->allows = false;
        round->basis = ConsentBasis::TimedOut;
        // An answer the routine no longer waits for would be lost: the dialog goes with the wait.
        if (round->popupShown) GDPRConsentPopup::Dismiss();
    }
    round->closed = true;
    _umpAllowsAds = round->allows;
    UserConsentGranted = round->allows;
    UserConsentBasis = round->basis;
    FacebookManager::ApplyConsent(AdConsentFlags::Current().hasUserConsent);
}

bool ZeltaSDKManager::IsLikelyBrazilLocale() {
    return engine::ascii::EqualsIgnoreCase(engine::ascii::Trim(engine::Device::Facts().region), "BR");
}

engine::Routine ZeltaSDKManager::WaitForBrazilCountryLookup() {
    if (!IsLikelyBrazilLocale()) co_return;
    const double cap = ConsentSettings::Current().brazilLookupWaitSeconds;
    const double start = engine::Time::realtimeSinceStartup();
    // A lookup that never started would never finish: it counts as finished.
    while (LGPDManager::IsGeoIpCheckStarted() && !LGPDManager::IsGeoIpCheckFinished() &&
           engine::Time::realtimeSinceStartup() - start < cap) {
        co_await engine::NextFrame{};
    }
    if (LGPDManager::IsGeoIpCheckStarted() && !LGPDManager::IsGeoIpCheckFinished())
        engine::Debug::LogWarning("[Consent] Country lookup still running after " + engine::NumberFormat::FormatDouble(cap) +
                                  " s; consent is asked without it.");
}

void ZeltaSDKManager::HandleATTStatus(int status) {
    LastATTStatus = status;
    std::function<void(int)> pending = std::move(PendingATT());
    PendingATT() = nullptr;
    if (pending) pending(status);
}

void ZeltaSDKManager::RequestATTAsync(std::function<void(int)> onComplete) {
    if (engine::Device::Facts().platform == "iOS") {
        PendingATT() = std::move(onComplete);
        return;
    }
    LastATTStatus = ATT_AUTHORIZED;
    if (onComplete) onComplete(ATT_AUTHORIZED);
}

void ZeltaSDKManager::ResetConsentForTests() {
    UserConsentGranted = false;
    UserConsentBasis = ConsentBasis::Undecided;
    LastATTStatus = -1;
    PendingATT() = nullptr;
}
