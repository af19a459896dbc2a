/*
 * Starts the social SDK, keeps its advertiser tracking in step with the consent decision and sends
 * app events through it. Initialisation and consent may arrive in either order: the decision is
 * kept in a shared state, and whichever comes second applies it. Both the already-initialised path
 * and the completion callback end in ActivateAndApplyTracking.
 */
#include "services/attribution/FacebookManager.h"

#include <optional>

#include "core/events/ZeltaBus.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "sdk/social/SocialClient.h"

namespace {

constexpr const char* kRevokeAdConsent = "adevents.revoke_ad_consent";

struct State {
    // Empty until the consent decision: tracking stays off meanwhile.
    std::optional<bool> trackingConsent;
};

State& S() {
    static State state;
    return state;
}

sdk::social::SocialClient& Vendor() { return sdk::social::SocialClient::Instance(); }

void LogEvent(const std::string& name, const sdk::social::AppEventParameters& parameters) {
    // An event raised before initialisation is dropped, not queued for later.
    if (!Vendor().IsInitialized()) return;
    Vendor().LogAppEvent(name, std::nullopt, parameters);
}

}  // namespace

void FacebookManager::Init() {
    using Zelta::Events::Handler;
    using Zelta::Events::ZeltaBus;
    // Unsubscribing first leaves a single handler when Init runs more than once.
    ZeltaBus::Unsubscribe(kRevokeAdConsent, Handler<>(&FacebookManager::OnRevokeAdConsent));
    ZeltaBus::Subscribe(kRevokeAdConsent, Handler<>(&FacebookManager::OnRevokeAdConsent));
    // With the SDK already up there is no initialisation to wait for, so the work of InitCallback
    // is done here directly.
    if (Vendor().IsInitialized()) {
        ActivateAndApplyTracking();
        return;
    }
    Vendor().Init(&FacebookManager::InitCallback, &FacebookManager::OnHideUnity);
}

void FacebookManager::ApplyConsent(bool consent) {
    // Stored before the check, so a decision made while the SDK is still starting is there for
    // ActivateAndApplyTracking to pick up.
    S().trackingConsent = consent;
    if (Vendor().IsInitialized()) Vendor().SetAdvertiserTrackingEnabled(consent);
}

// The callback running does not by itself mean success, so the SDK's state is asked again before
// it is used.
void FacebookManager::InitCallback() {
    if (Vendor().IsInitialized()) {
        ActivateAndApplyTracking();
    } else {
        engine::Debug::Log("Failed to Initialize the Facebook SDK");
    }
}

void FacebookManager::ActivateAndApplyTracking() {
    Vendor().ActivateApp();
    // An undecided consent counts as false. If ApplyConsent(true) came earlier, tracking goes on
    // here; if it comes later, ApplyConsent switches it on itself.
    Vendor().SetAdvertiserTrackingEnabled(S().trackingConsent.value_or(false));
}

void FacebookManager::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

// Goes through ApplyConsent so that the stored decision changes too; otherwise a later activation
// would bring the old consent back.
void FacebookManager::OnRevokeAdConsent() { ApplyConsent(false); }

void FacebookManager::SendAdImpression(const std::string& networkName, const std::string& adUnitId,
                                       const std::string& adFormat, double revenue) {
    // The revenue stays a number here, while the attribution event for quit time and the one below
    // send their values as text.
    LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                               {"ad_source", networkName},
                               {"ad_unit_name", adUnitId},
                               {"ad_format", adFormat},
                               {"value", revenue},
                               {"currency", std::string("USD")}});
}

void FacebookManager::SendLevelEvent(int32_t level) { LogEvent("level_completion", {{"level", level}}); }

void FacebookManager::SendAdEvent(const std::string& adType) { LogEvent("ad_request", {{"ad_type", adType}}); }

void FacebookManager::SendQuitTimeEvent(int32_t start, int32_t end) {
    // A start of 30 and an end of 45 give the text "30_45".
    LogEvent("game_quit_time", {{"time", std::to_string(start) + "_" + std::to_string(end)}});
}

// Returns the decision to undecided, which counts as no tracking; the SDK and the subscription are
// not touched.
void FacebookManager::ResetForTests() { S() = State{}; }
