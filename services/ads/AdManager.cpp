/*
 * Decides whether a banner, interstitial or rewarded ad may show and passes permitted requests to
 * a mediation back-end made by a replaceable factory. Init creates the back-end with its SDK start
 * deferred, and StartSdkInit starts it later. A full-screen request is either answered at once or
 * stored as a pending record in the shared State; the back-end's answer clears that record,
 * updates the screen cover and runs the caller's callback. Load results feed failure counters that
 * trigger reloads, and a consent-revoked event changes the vendor flags and schedules new loads.
 */
#include "services/ads/AdManager.h"
#include "services/ads/AdScreenCover.h"

#include <fmt/format.h>

#include <climits>
#include <exception>
#include <optional>
#include <utility>

#include "core/events/ZeltaBus.h"
#include "core/runtime/DebugUtils.h"
#include "core/timers/TimerUtils.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Errors.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "sdk/mediation/MediationService.h"
#include "services/ads/IMediationStarter.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/consent/AdConsentFlags.h"

namespace ZeltaSDK {

namespace {

using Zelta::Game::Utils::DebugUtils;
using Zelta::Utils::DelayTask;
using Zelta::Utils::TimerUtils;

constexpr const char* kWatchPrefix = "AdManager_";
constexpr const char* kRevokeAdConsent = "adevents.revoke_ad_consent";

// A request's answer that may be given once only; later calls do nothing.
template <class... Args>
struct Pending {
    // Emptied when the answer is given, so its captures are released even if the back-end keeps
    // the closure.
    std::function<void(Args...)> action;
    bool answered = false;
};

// Everything that changes during a run sits in one object, so ResetForTests can drop it whole and
// the next use starts from these defaults.
struct State {
    std::string applovinKey;
    std::string banner_unit_id;
    std::string intersititial_unit_id;
    std::string rewarded_unit_id;
    bool isInitialized = false;
    bool isSdkReady = false;
    std::shared_ptr<IMediation> mediation;
    // Failures in a row since the last success or reload; between calls it is 0, 1 or 2.
    int32_t intersititial_retryAttempt = 0;
    int32_t rewarded_retryAttempt = 0;
    // Starting at the current time means that, with a 60-second limit, no interstitial shows in
    // the first 60 seconds. After that, this code moves it only through SetLastInterstitial.
    engine::DateTime LastInterstitial = engine::DateTime::Now();
    // The continuation of the interstitial on screen, and the rewarded request on screen.
    std::shared_ptr<Pending<>> intersititialCallback;
    std::shared_ptr<Pending<RewardedResponse>> rewardedCallback;
    std::shared_ptr<DelayTask> _bannerLoadDelayTask;
    std::shared_ptr<DelayTask> _rvIntersititialLoadDelayTask;
};

// Gives access without creating a State, so an answer that arrives after a reset does not bring a
// new one into being.
std::optional<State>& Slot() {
    static std::optional<State> state;
    return state;
}

// Made at the first use in a run, which starts the first pacing interval.
State& S() {
    auto& slot = Slot();
    if (!slot) slot.emplace();
    return *slot;
}

AdManager::MediationFactory& Factory() {
    static AdManager::MediationFactory factory;
    return factory;
}

bool AdsOff() { return GameManager::IsAdRemoveActive(); }

void SendAttribution(AppsFlyerManager::AdsEvents kind) {
    if (auto* appsFlyer = AppsFlyerManager::instance()) appsFlyer->SendAdEvent(kind);
}

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

// The game's screen is covered from a full-screen ad's show to its answer.
void UncoverWhenNoAdIsUp() {
    // The cover stays while either format still has a request on screen, so an answer must clear
    // its own record before calling this. No State counts as no ad.
    const auto& slot = Slot();
    if (!slot || (!slot->intersititialCallback && !slot->rewardedCallback)) AdScreenCover::Hide();
}

// The continuation handed to the back-end: it runs the caller's once, and frees the facade for the
// next interstitial before it does.
std::function<void()> InterstitialAnswer(const std::shared_ptr<Pending<>>& pending) {
    return [pending] {
        if (pending->answered) return;
        pending->answered = true;
        auto& slot = Slot();
        // The comparison keeps a late answer to an old request from clearing the record of a newer
        // one.
        if (slot && slot->intersititialCallback == pending) slot->intersititialCallback.reset();
        UncoverWhenNoAdIsUp();
        // Runs last, with the record gone and the cover updated, so the callback may itself ask
        // for another interstitial.
        auto action = std::move(pending->action);
        pending->action = nullptr;
        Run(action);
    };
}

// The rewarded answer handed to the back-end: once, and always a copy of its own.
AdManager::RewardedCallback RewardedAnswer(const std::shared_ptr<Pending<RewardedResponse>>& pending) {
    return [pending](RewardedResponse response) {
        if (pending->answered) return;
        pending->answered = true;
        auto& slot = Slot();
        if (slot && slot->rewardedCallback == pending) slot->rewardedCallback.reset();
        // The cover is dealt with before the caller's reward code runs, so that code does not
        // start behind it unless an interstitial is still up.
        UncoverWhenNoAdIsUp();
        auto action = std::move(pending->action);
        pending->action = nullptr;
        if (action) action(response);
    };
}

void Warn(const std::exception& error) {
    engine::Debug::LogWarning(fmt::format("Ad init/load error: {}", error.what()));
}

// The load-result rule of both formats: every third failure in a row asks for one more load.
void CountLoadResult(int32_t attempt, int32_t& failures, void (IMediation::*load)(), const char* loadName) {
    // Zero ends the run of failures, 1 adds to it, and other values are ignored. The results 1, 1,
    // 0, 1 leave the count at 1, while 1, 1, 1 ask for one load and leave it at 0.
    if (attempt == 0) {
        failures = 0;
        return;
    }
    if (attempt != 1) return;
    ++failures;
    if (failures < 3) return;
    // Cleared before the load, so a failure reported from inside that load counts as the first of
    // a new run.
    failures = 0;
    // The local copy keeps the back-end alive during the call, even if the State is reset
    // meanwhile.
    std::shared_ptr<IMediation> mediation = S().mediation;
    if (!mediation) return;
    Zelta::Game::Utils::MethodRef reload{std::string_view(loadName), [&] { ((*mediation).*load)(); }};
    DebugUtils::MonitorAction(reload, kWatchPrefix);
}

}  // namespace

// Must be called before Init, which uses the factory once; a factory set afterwards has no effect
// on that run.
void AdManager::SetMediationFactory(MediationFactory factory) { Factory() = std::move(factory); }

void AdManager::Init(const std::string& applovinKey, const std::string& banner_unit_id,
                     const std::string& intersititial_unit_id, const std::string& rewarded_unit_id) {
    State& s = S();
    if (s.isInitialized) {
        engine::Debug::LogWarning("[AdManager] Init called twice — skipping.");
        return;
    }
    s.applovinKey = applovinKey;
    s.banner_unit_id = banner_unit_id;
    s.intersititial_unit_id = intersititial_unit_id;
    s.rewarded_unit_id = rewarded_unit_id;
    // Placed after the repeated-call check, so one State subscribes once.
    Zelta::Events::ZeltaBus::Subscribe(kRevokeAdConsent, Zelta::Events::Handler<>(&AdManager::OnRevokeAdConsent));

    MediationSetup setup;
    setup.applovinKey = applovinKey;
    setup.banner_unit_id = banner_unit_id;
    setup.intersititial_unit_id = intersititial_unit_id;
    setup.rewarded_unit_id = rewarded_unit_id;
    setup.intersititialFailCallback = &AdManager::OnIntersititialFailCallback;
    setup.rewardedFailCallback = &AdManager::OnRewardedFailCallback;
    // Asks the back-end to hold its SDK start until StartSdkInit, which start-up calls after the
    // consent decision.
    setup.deferInit = true;
    if (const MediationFactory& factory = Factory()) {
        try {
            S().mediation = factory(std::move(setup));
        } catch (const std::exception& e) {
            engine::Debug::LogError(fmt::format("[AdManager] The ad-mediation back-end could not be made: {}", e.what()));
        }
    }
    if (!S().mediation) engine::Debug::LogError("[AdManager] No ad-mediation back-end is installed; no ad will show.");
    // Set even when no back-end could be made, which is why the show methods test mediation as
    // well.
    S().isInitialized = true;
}

void AdManager::StartSdkInit() {
    std::shared_ptr<IMediation> mediation = S().mediation;
    // A dynamic_cast of a null pointer gives null, so a missing back-end and one that cannot be
    // started separately both reach the warning.
    if (auto* starter = dynamic_cast<IMediationStarter*>(mediation.get())) {
        starter->StartInit();
        return;
    }
    engine::Debug::LogWarning("[AdManager] StartSdkInit called but mediation is not MediationApplovinMAX.");
}

void AdManager::OnSdkInitialized() {
    // Within this class it gates only the mediation debugger; ad requests go by isInitialized and
    // the back-end's own readiness.
    S().isSdkReady = true;
    engine::Debug::Log("[AdManager] AppLovin SDK initialized successfully.");
}

void AdManager::ShowMediationDebugger() {
    if (!S().isSdkReady) {
        engine::Debug::LogWarning("[AdManager] ShowMediationDebugger called but SDK not initialized yet.");
        return;
    }
    sdk::mediation::MediationService::Instance().ShowMediationDebugger();
}

void AdManager::ShowBanner() {
    std::shared_ptr<IMediation> mediation = S().mediation;
    if (!S().isInitialized || !mediation || AdsOff()) return;
    // At level 0 the banner needs the setting that allows it from the beginning; from level 1 it
    // shows either way.
    if (!DataModel::ShowBannerAtBeggining().Value() && DataModel::CurrentLevel().Value() <= 0) return;
    mediation->ShowBanner();
}

void AdManager::HideBanner() {
    std::shared_ptr<IMediation> mediation = S().mediation;
    // Ad removal is not tested here, so a banner already up can still be taken away once removal
    // is active.
    if (!S().isInitialized || !mediation) return;
    mediation->HideBanner();
}

// Passes a request through the placement, level, interval and readiness gates in turn. A gate that
// refuses runs the callback at once, so the caller's flow goes on in either case. The placement
// event is logged before the later gates, so it can be recorded for a request that shows nothing.
void AdManager::ShowIntersititial(bool InLevelAds, std::function<void()> callback, bool isMission, bool fromButton) {
    // Placement.
    if (InLevelAds) {
        if (DataModel::InLevelAds().Value() == 0) return Run(callback);
        AmplitudeManager::LogAdEvent("in_level", "-", AdTypeParam::Interstitial);
    } else if (DataModel::OnNextLevelButtonClickInterstitialAd().Value()) {
        if (!fromButton) return Run(callback);
        AmplitudeManager::LogAdEvent("next_level_button", "-", AdTypeParam::Interstitial);
    }

    State& s = S();
    std::shared_ptr<IMediation> mediation = s.mediation;
    if (!s.isInitialized || !mediation || AdsOff()) return Run(callback);

    // Level.
    const int32_t level = DataModel::CurrentLevel().Value();
    // The comparison is strict: with AdsStartsFrom at 5, level 5 gets no ad and level 6 is the
    // first that can.
    if (!(level > DataModel::AdsStartsFrom().Value())) return Run(callback);

    // Interval. Every value of AdsLevelStep selects it: nothing in the game sets another one.
    auto& adsTime = DataModel::AdsTime();
    // With a Section1LevelCount of 10 the switch comes at level 9, since 9 >= 10 - 1; level 8
    // still uses the first section's interval.
    const bool secondSection = static_cast<float>(level) >= DataModel::Section1LevelCount().Value() - 1.0f;
    // The chosen interval is stored even for a mission request, which is then measured against
    // MissionAdsTime instead.
    adsTime.SetValue(secondSection ? DataModel::Section2AdsTime().Value() : DataModel::Section1AdsTime().Value());
    const float limit = isMission ? DataModel::MissionAdsTime().Value() : adsTime.Value();
    const double elapsed = (engine::DateTime::Now() - s.LastInterstitial).TotalSeconds();
    if (elapsed < static_cast<double>(limit)) return Run(callback);

    // One interstitial at a time: a request while one is on screen gets no second one.
    if (s.intersititialCallback) return Run(callback);

    // Stays false if the check throws, so a failed check is handled like an ad that is not loaded.
    bool ready = false;
    try {
        ready = mediation->IsIntersititialReady();
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("[AdManager] Interstitial readiness check failed: {}", e.what()));
    }
    if (!ready) {
        // The caller goes on first; the load below serves a later request and does not lead to a
        // show now.
        Run(callback);
        SendAttribution(AppsFlyerManager::AdsEvents::Interstitial_Request);
        DebugUtils::MonitorAction(ZELTA_METHOD(mediation->LoadIntersititial), kWatchPrefix);
        return;
    }

    auto pending = std::make_shared<Pending<>>();
    pending->action = std::move(callback);
    // Stored before the show because the back-end may answer inside that call, and the answer has
    // to find its record here to clear it.
    s.intersititialCallback = pending;
    std::function<void()> answer = InterstitialAnswer(pending);
    AdScreenCover::Show();
    SendAttribution(AppsFlyerManager::AdsEvents::Interstitial_Show);
    try {
        DebugUtils::MonitorAction(ZELTA_METHOD(mediation->ShowIntersititial), answer, kWatchPrefix);
    } catch (const std::exception& e) {
        // The back-end will not answer a show it could not start: the caller still goes on.
        engine::Debug::LogError(fmt::format("[AdManager] Interstitial show failed: {}", e.what()));
        // Clears the record, updates the cover and runs the callback. If the back-end had already
        // answered before throwing, this does nothing. The return keeps the failed show out of the
        // watched count.
        answer();
        return;
    }
    // Counts shows that started without an exception; it does not wait for the ad to be closed.
    auto& watched = DataModel::WatchedInterstatialCount();
    watched.SetValue(watched.Value() + 1);
}

void AdManager::ShowIntersititialAfterEndGame(const std::string& context, std::function<void()> callback) {
    if (!DataModel::IsAfterEndGameAdActive().Value()) return Run(callback);
    AmplitudeManager::LogAdEvent(context, "-", AdTypeParam::Interstitial);
    // The normal gates still apply. As fromButton is false, an active next-level-button setting
    // makes this call run the callback without an ad.
    ShowIntersititial(false, std::move(callback), false, false);
}

void AdManager::ShowRewarded(RewardedCallback callback, int32_t ticketCount) {
    // A ticket stands in for the video.
    if (DataModel::OwnedSkipItCount().Value() > 0) {
        // The ticket, what it buys (a caller that grants at once) and its count land in one commit.
        engine::SaveBatch oneTicket;
        // The spend is a negative change: 3 tickets become -3. The smallest int32 has no positive
        // counterpart, so it is replaced by the largest value instead of overflowing.
        const int32_t spend = ticketCount == INT32_MIN ? INT32_MAX : -ticketCount;
        ResourceManager::SetSkipAdTicketCount(spend, "rv_watch");
        if (callback) callback(ticketResponse);
        auto& used = DataModel::UsedSkipItCount();
        // Rises by one for each use, whatever ticketCount was, and only after the callback has
        // run.
        used.SetValue(used.Value() + 1);
        return;
    }

    // Counts each request made without a ticket, including those that find no video ready.
    auto& pressed = DataModel::PressedRVCount();
    pressed.SetValue(pressed.Value() + 1);
    State& s = S();
    std::shared_ptr<IMediation> mediation = s.mediation;
    bool ready = false;
    // A video already on screen keeps its answer; this request finds nothing ready.
    if (s.isInitialized && mediation && !s.rewardedCallback) {
        try {
            ready = mediation->IsRewardedReady();
        } catch (const std::exception& e) {
            engine::Debug::LogError(fmt::format("[AdManager] Rewarded readiness check failed: {}", e.what()));
        }
    }
    // The failure answer is given before the method returns; unlike the interstitial path, no load
    // is requested here.
    if (!ready) {
        if (callback) callback(failRewardedResponse);
        return;
    }

    auto pending = std::make_shared<Pending<RewardedResponse>>();
    pending->action = std::move(callback);
    // As with interstitials, the record and the cover are in place before the show, in case the
    // back-end answers at once.
    s.rewardedCallback = pending;
    RewardedCallback answer = RewardedAnswer(pending);
    AdScreenCover::Show();
    try {
        mediation->ShowRewarded(answer);
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("[AdManager] Rewarded show failed: {}", e.what()));
        // The once-only rule matters here: if the reward was given before the exception, the
        // caller does not also get a failure.
        answer(failRewardedResponse);
    }
}

void AdManager::OnIntersititialFailCallback(int32_t attempt) {
    // Each format passes its own counter by reference, so two interstitial failures and one
    // rewarded failure do not add up to a reload.
    CountLoadResult(attempt, S().intersititial_retryAttempt, &IMediation::LoadIntersititial, "LoadIntersititial");
}

void AdManager::OnRewardedFailCallback(int32_t attempt) {
    CountLoadResult(attempt, S().rewarded_retryAttempt, &IMediation::LoadRewarded, "LoadRewarded");
}

void AdManager::OnRevokeAdConsent() {
    try {
        // The revoked flags reach the vendor before any new load is scheduled, so the ads loaded
        // below are requested under them.
        const AdConsentFlags revoked = AdConsentFlags::Revoked();
        sdk::mediation::MediationService::Instance().SetHasUserConsent(revoked.hasUserConsent);
        sdk::mediation::MediationService::Instance().SetDoNotSell(revoked.doNotSell);
        State& s = S();
        // Caught at the end of this method and logged as a warning; the vendor flags have been
        // changed by then.
        if (!s.mediation) throw engine::InvalidOperation("the ad facade has no mediation back-end");
        s.mediation->HideBanner();
        // Both delays start together, so the full-screen loads come at 0.75 seconds and the banner
        // at 2. The task looks the back-end up again because it may be gone by then, and has its
        // own try because the outer one has ended when it runs.
        s._bannerLoadDelayTask = TimerUtils::Delay(2.0f)->OnComplete([] {
            try {
                std::shared_ptr<IMediation> mediation = S().mediation;
                if (!mediation) return;
                mediation->LoadBanner();
                if (!AdsOff()) mediation->ShowBanner();
            } catch (const std::exception& e) {
                Warn(e);
            }
        });
        s._rvIntersititialLoadDelayTask = TimerUtils::Delay(0.75f)->OnComplete([] {
            try {
                std::shared_ptr<IMediation> mediation = S().mediation;
                if (!mediation) return;
                // Ad removal is tested when the timer fires, not when it is set. Rewarded videos
                // are loaded even with removal active.
                if (!AdsOff()) mediation->LoadIntersititial();
                mediation->LoadRewarded();
            } catch (const std::exception& e) {
                Warn(e);
            }
        });
    } catch (const std::exception& e) {
        Warn(e);
    }
}

bool AdManager::isInitialized() { return S().isInitialized; }
bool AdManager::isSdkReady() { return S().isSdkReady; }
// The State keeps ownership; the pointer is null without a back-end and must not be kept across a
// reset.
IMediation* AdManager::mediation() { return S().mediation.get(); }
int32_t AdManager::intersititial_retryAttempt() { return S().intersititial_retryAttempt; }
int32_t AdManager::rewarded_retryAttempt() { return S().rewarded_retryAttempt; }
engine::DateTime AdManager::LastInterstitial() { return S().LastInterstitial; }
void AdManager::SetLastInterstitial(engine::DateTime value) { S().LastInterstitial = value; }

void AdManager::ResetForTests() {
    auto& slot = Slot();
    // The delayed tasks are disposed of before the State goes, since its pointers are the means of
    // reaching them here. The factory is cleared too, so it has to be set again before the next
    // Init.
    if (slot) {
        // Settled tasks are left alone by Dispose; pending ones are cancelled.
        if (slot->_bannerLoadDelayTask) slot->_bannerLoadDelayTask->Dispose();
        if (slot->_rvIntersititialLoadDelayTask) slot->_rvIntersititialLoadDelayTask->Dispose();
    }
    slot.reset();
    Factory() = nullptr;
}

}  // namespace ZeltaSDK
