/*
 * Starts the game's outside services in a fixed order and settles whether personalised ads have
 * consent. Awake registers one instance; Init runs guarded steps and starts a coroutine that waits
 * for the country lookup on Brazilian-region devices, then for consent, and only then starts the
 * ad and attribution SDKs. Consent answers arrive through callbacks that share a ConsentRound with
 * the waiting coroutine, which tests it once a frame and closes it when it stops waiting. The ad
 * facade has to be built before that coroutine starts, because the coroutine later starts the SDK
 * through it.
 */
#include "services/ZeltaSDKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "core/runtime/BubbleWrap.h"
#include "engine/culture/AsciiText.h"
#include "engine/culture/NumberFormat.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "flow/levels/LevelManager.h"
#include "persistence/DataModel.h"
#include "services/ZeltaConfig.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationApplovinMAX.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/FacebookManager.h"
#include "services/consent/AdConsentFlags.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GDPRConsentPopup.h"
#include "services/consent/LGPDManager.h"
#include "services/consent/UMPConsentManager.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace {

using ResultStatus = UMPConsentManager::ResultStatus;

// One run of the consent routine, shared with the answers it waits for.
struct ConsentRound {
    // Set by the first answer and tested by the waiting loop; it stays false when the round times
    // out.
    bool resolved = false;
    bool closed = false;  // the routine has ended: later answers change nothing
    bool allows = false;
    ConsentBasis basis = ConsentBasis::Undecided;
    // Tells the timeout whether there is a fallback dialog to take away.
    bool popupShown = false;
};

void LogLateAnswer() {
    engine::Debug::LogWarning("[Consent] A consent answer came after the decision was taken; it is ignored.");
}

// Keeps the first answer: if a grant is followed by a denial in the same round, allows stays true.
// The round is held by shared_ptr because a callback can outlive the coroutine that made it.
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

// Maps the vendor's result to a decision, or to the country rule when the vendor failed. The
// closed test comes before the switch so that a late failure cannot open a dialog whose answer
// would no longer count.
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
        // The round stays unresolved until the player answers, so the dialog shares the 300
        // seconds that began with the vendor request: a vendor failure after 40 seconds leaves 260
        // for it.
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

// Holds the one tracking request that waits for HandleATTStatus. Being a function-local static, it
// is built at first use and does not depend on the initialisation order of other globals.
std::function<void(int)>& PendingATT() {
    static std::function<void(int)> pending;
    return pending;
}

engine::Ref<ZeltaSDKManager>& Registered() {
    static engine::Ref<ZeltaSDKManager> instance;
    return instance;
}

// The start-up callback of the remote configuration, answered exactly once.
struct ConfigAnswer {
    ZeltaSDKManager::RemoteConfigCallback callback;
    bool answered = false;

    void Answer(ZeltaSDK::RemoteConfigResponse response) {
        if (answered) return;
        answered = true;
        // The flag is already set and the callback moved out before it runs, so a nested call does
        // nothing, and whatever the callback captured is released after the call even while other
        // closures keep this object alive.
        ZeltaSDKManager::RemoteConfigCallback receiver = std::exchange(callback, nullptr);
        if (receiver) receiver(std::move(response));
    }
};

const char* Flag(bool value) { return value ? "True" : "False"; }

// The analytics name of the level manager's game_context.
std::string GameContextName() {
    // Without a level manager, or with a value outside 0 to 3, the name is empty; "SessionEnd" is
    // still sent.
    const LevelManager* levels = LevelManager::instance();
    if (!levels) return {};
    switch (levels->game_context) {
        case 0: return "main_menu";
        case 1: return "in_level";
        case 2: return "end_level_success";
        case 3: return "end_level_fail";
        default: return {};
    }
}

}  // namespace

// ---- start-up ------------------------------------------------------------------------------------

ZeltaSDKManager* ZeltaSDKManager::instance() { return Registered().Get(); }

void ZeltaSDKManager::Awake() {
    // A second copy leaves here, before it can replace the registration or start another country
    // lookup.
    if (ZeltaSDKManager* existing = instance(); existing && existing != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Registered() = engine::Ref<ZeltaSDKManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    // The lookup runs from the first frame, in parallel with everything else.
    if (LGPDManager* lgpd = lgpdManager.Get()) lgpd->StartCoroutine(LGPDManager::PrefetchGeoIpRoutine());
}

void ZeltaSDKManager::OnDestroy() {
    // A duplicate destroyed by Awake also gets here; the comparison keeps it from clearing the
    // registration of the instance that stays.
    if (Registered() == this) Registered().Reset();
}

void ZeltaSDKManager::Init(RemoteConfigCallback remoteConfigCallback) {
    if (_initCalled) {
        engine::Debug::LogWarning("[ZeltaSDKManager] Init called twice — skipping.");
        return;
    }
    // Set before the steps run, so a step that fails is not repeated by a second call.
    // OnApplicationQuit reads the same flag to know that a session began.
    _initCalled = true;
    // Shared because the remote configuration's callback may fire after Init has returned.
    auto answer = std::make_shared<ConfigAnswer>();
    answer->callback = std::move(remoteConfigCallback);
    // A failure answer owed at once; given last, when the ad facade and the routine exist.
    bool failNow = false;

    BubbleWrap::Execute([this] {
        isFirstSession = AmplitudeManager::isFirstSessionOfDay();
        if (isFirstSession) {
            auto& days = ZeltaSDK::DataModel::NumberOfActiveDays();
            // At the largest int32 the count stays put, since adding one would overflow.
            if (days.Value() < std::numeric_limits<int32_t>::max()) days.SetValue(days.Value() + 1);
        }
    });
    BubbleWrap::Execute([this] {
        sessionID = std::to_string(engine::Random::Range(1000, std::numeric_limits<int32_t>::max()));
        startTime = engine::DateTime::Now();
    });
    // This step has its own try because a failure must also set failNow. If the configuration
    // loaded and only the Firebase start threw, config stays set and the ad and attribution starts
    // still go ahead.
    try {
        config = ZeltaConfig::GetInstance();
        if (config && config->Firebase) {
            ZeltaSDK::FirebaseManager::Init([answer](ZeltaSDK::RemoteConfigResponse response) { answer->Answer(std::move(response)); });
        } else {
            failNow = true;
        }
    } catch (...) {
        engine::Debug::LogError("[ZeltaSDKManager] The remote configuration could not be started: " +
                                engine::DescribeCurrentException());
        failNow = true;
    }
    if (config) {
        BubbleWrap::Execute([this] {
            // Install goes first because AdManager::Init asks its factory for the back-end at once
            // and does not ask again later.
            ZeltaSDK::MediationApplovinMAX::Install();
            ZeltaSDK::AdManager::Init(config->AppLovinKey, config->ANDROIDApplovinBannerUnitId,
                                      config->ANDROIDApplovinIntersititialUnitId, config->ANDROIDApplovinRewarded_UnitId);
        });
    }
    BubbleWrap::Execute([this] { StartCoroutine(RunSDKAfterFrame()); });
    // If the remote configuration had already answered before it threw, the answered flag turns
    // this into a no-op.
    if (failNow) BubbleWrap::Execute([answer] { answer->Answer(ZeltaSDK::RemoteConfigResponse{}); });
}

engine::Routine ZeltaSDKManager::RunSDKAfterFrame() {
    BubbleWrap::Execute([] { FacebookManager::Init(); });
    // The lookup wait comes before the consent request because a vendor failure is judged by the
    // country that the lookup found.
    engine::Routine brazilWait = WaitForBrazilCountryLookup();
    co_await brazilWait;
    engine::Routine consent = GatherUmpConsent();
    co_await consent;
    UserConsentGranted = _umpAllowsAds;
    engine::Debug::Log(fmt::format("[Consent] Android final state — UMP={}, consent={}", Flag(_umpAllowsAds),
                                   Flag(UserConsentGranted)));
    if (config) {
        // Started only once consent is settled; AdManager::Init has merely created the back-end
        // with its start deferred.
        BubbleWrap::Execute([] { ZeltaSDK::AdManager::StartSdkInit(); });
        if (appsFlyerManager) {
            InitAppflyer();
        } else {
            engine::Debug::LogError("[Consent] appsFlyerManager field is not assigned on ZeltaSDKManager — AppsFlyer init skipped.");
        }
    } else {
        engine::Debug::LogError("[ZeltaSDKManager] No service configuration: the ad and attribution SDKs are not started.");
    }
    co_await engine::NextFrame{};
}

void ZeltaSDKManager::InitAppflyer() {
    if (_appsFlyerInited) {
        engine::Debug::LogWarning("[Consent] InitAppflyer called twice — skipping duplicate init.");
        return;
    }
    if (!config) {
        engine::Debug::LogError("[ZeltaSDKManager] No service configuration: AppsFlyer init skipped.");
        return;
    }
    AppsFlyerManager* appsFlyer = appsFlyerManager.Get();
    if (!appsFlyer) {
        engine::Debug::LogError("[Consent] appsFlyerManager field is not assigned on ZeltaSDKManager — AppsFlyer init skipped.");
        return;
    }
    // Set only after the configuration and the component were found, so a call that was skipped
    // for lack of either can be made again.
    _appsFlyerInited = true;
    appsFlyer->Init(config->AppsflyerDevKey, config->AppStoreAppId);
}

void ZeltaSDKManager::OnApplicationQuit() {
    // Without Init there is no session to end.
    if (!_initCalled) return;
    const double seconds = (engine::DateTime::Now() - startTime).TotalSeconds();
    // Clamping comes before the cast because converting an out-of-range double to int32 is
    // undefined. A run of 75.9 seconds gives 75, and a clock set back by an hour gives 0 instead
    // of -3600.
    const double clamped = std::clamp(std::trunc(seconds), 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()));
    AmplitudeManager::Params params;
    params.Set("first_daily_session", isFirstSession);
    params.Set("session_id", sessionID);
    params.Set("session_duration", static_cast<int32_t>(clamped));
    params.Set("session_end_reason", "-");
    params.Set("game_context", GameContextName());
    AmplitudeManager::SendAmplitudeEvent("SessionEnd", params);
    AmplitudeManager::OnEndSession();
}

void ZeltaSDKManager::ResetForTests() { Registered().Reset(); }

// ---- consent -------------------------------------------------------------------------------------

engine::Routine ZeltaSDKManager::GatherUmpConsent() {
    auto round = std::make_shared<ConsentRound>();
    if (ZeltaSDK::DataModel::IsUserRemoveAdConsent().Value()) {
        engine::Debug::Log("[Consent] Ad consent was withdrawn in the settings; ads start without it.");
        // The round is resolved before the loop is reached, so the routine finishes without
        // waiting a frame.
        Resolve(round, false, ConsentBasis::Withdrawn);
    } else {
        UMPConsentManager::RequestConsent([round](ResultStatus status) { OnUmpResult(round, status); });
    }
    const double start = engine::Time::realtimeSinceStartup();
    // The resolved test comes first, so an answer given inside the request call costs no frame.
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
    // From here a late answer is only logged, so it cannot differ from what is published below.
    round->closed = true;
    _umpAllowsAds = round->allows;
    UserConsentGranted = round->allows;
    UserConsentBasis = round->basis;
    // Passes the current ad flags rather than round->allows, because the Brazil rule is applied in
    // those flags. The call follows the assignments above so the decision is already published.
    FacebookManager::ApplyConsent(AdConsentFlags::Current().hasUserConsent);
}

bool ZeltaSDKManager::IsLikelyBrazilLocale() {
    // Reads the device's region setting, not its location; " br" also matches.
    return engine::ascii::EqualsIgnoreCase(engine::ascii::Trim(engine::Device::Facts().region), "BR");
}

engine::Routine ZeltaSDKManager::WaitForBrazilCountryLookup() {
    // Other devices go straight on to consent without waiting a frame.
    if (!IsLikelyBrazilLocale()) co_return;
    const double cap = ConsentSettings::Current().brazilLookupWaitSeconds;
    const double start = engine::Time::realtimeSinceStartup();
    // A lookup that never started would never finish: it counts as finished.
    while (LGPDManager::IsGeoIpCheckStarted() && !LGPDManager::IsGeoIpCheckFinished() &&
           engine::Time::realtimeSinceStartup() - start < cap) {
        co_await engine::NextFrame{};
    }
    // Tested again because the loop also ends when the lookup finishes, and only the time limit
    // deserves a warning.
    if (LGPDManager::IsGeoIpCheckStarted() && !LGPDManager::IsGeoIpCheckFinished())
        engine::Debug::LogWarning("[Consent] Country lookup still running after " + engine::NumberFormat::FormatDouble(cap) +
                                  " s; consent is asked without it.");
}

void ZeltaSDKManager::HandleATTStatus(int status) {
    LastATTStatus = status;
    // The slot is emptied before the callback runs, so a callback that makes a new request does
    // not have it wiped. The explicit null is needed because a moved-from std::function has no
    // guaranteed state.
    std::function<void(int)> pending = std::move(PendingATT());
    PendingATT() = nullptr;
    if (pending) pending(status);
}

void ZeltaSDKManager::RequestATTAsync(std::function<void(int)> onComplete) {
    if (engine::Device::Facts().platform == "iOS") {
        // LastATTStatus keeps its old value until the platform answers; on other platforms the
        // callback runs before this method returns.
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
