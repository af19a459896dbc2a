/*
 * Drives the attribution client through a session: start-up with consent, the install's conversion
 * data handed on to product analytics, and events whose names are built from a kind, count, rank,
 * level or time bucket. Init records the start time that SendQuitTimeEvent later measures from, so
 * the quit event depends on an earlier Init. Init also subscribes to the consent withdrawal, and
 * OnDestroy removes that subscription.
 */
#include "services/attribution/AppsFlyerManager.h"

#include <array>

#include "core/events/ZeltaBus.h"
#include "core/runtime/BubbleWrap.h"
#include "engine/json/Json.h"
#include "persistence/DataModel.h"
#include "sdk/attribution/AttributionClient.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/consent/AdConsentFlags.h"
#include "services/consent/LGPDManager.h"

namespace {

constexpr const char* kRevokeAdConsent = "adevents.revoke_ad_consent";

sdk::attribution::AttributionClient& Vendor() { return sdk::attribution::AttributionClient::Instance(); }

void Send(const std::string& name, sdk::attribution::AttributionClient::Parameters parameters) {
    Vendor().SendEvent(name, parameters);
}

// One answer fills both consent fields, so data usage and ad personalisation cannot differ. The
// region is read on each call, not remembered from Init.
sdk::attribution::AttributionConsent ConsentForVendor(bool consent) {
    sdk::attribution::AttributionConsent out;
    out.isUserSubjectToGDPR = LGPDManager::IsInGDPRRegion();
    out.hasConsentForDataUsage = consent;
    out.hasConsentForAdsPersonalization = consent;
    return out;
}

}  // namespace

// SendAdEvent builds the event name and its parameter from these strings, so changing one renames
// what is reported.
const char* AppsFlyerManager::AdsEventsName(AdsEvents kind) {
    switch (kind) {
        case AdsEvents::Rewarded_Request: return "Rewarded_Request";
        case AdsEvents::Rewarded_Show: return "Rewarded_Show";
        case AdsEvents::Rewarded_Completion: return "Rewarded_Completion";
        case AdsEvents::Interstitial_Request: return "Interstitial_Request";
        case AdsEvents::Interstitial_Show: return "Interstitial_Show";
        case AdsEvents::Interstitial_Completion: return "Interstitial_Completion";
    }
    // Reached only by a value outside the enum, for instance one cast from an integer such as 9.
    return "Rewarded_Request";
}

void AppsFlyerManager::Init(const std::string& key, const std::string& appID) {
    devKey = key;
    // Taken before the SDK steps, so a failure in one of them still leaves a start time for the
    // quit event.
    gameStartTime = engine::DateTime::Now();
    BubbleWrap::Execute([&] { Vendor().InitSDK(devKey, appID, this); });
    // The SDK takes the consent before it starts collecting.
    BubbleWrap::Execute([] { Vendor().SetConsentData(ConsentForVendor(AdConsentFlags::Current().hasUserConsent)); });
    BubbleWrap::Execute([] { Vendor().StartSDK(); });
    using Zelta::Events::Handler;
    using Zelta::Events::ZeltaBus;
    // Removing the handler first keeps a repeated Init from leaving two subscriptions, which would
    // run the withdrawal twice.
    ZeltaBus::Unsubscribe(kRevokeAdConsent, Handler<>(this, &AppsFlyerManager::OnRevokeAdConsent));
    ZeltaBus::Subscribe(kRevokeAdConsent, Handler<>(this, &AppsFlyerManager::OnRevokeAdConsent));
}

// Sends false directly instead of reading AdConsentFlags again, so the result does not depend on
// whether the flags were updated before this event.
void AppsFlyerManager::OnRevokeAdConsent() {
    BubbleWrap::Execute([] { Vendor().SetConsentData(ConsentForVendor(false)); });
}

void AppsFlyerManager::OnDestroy() {
    Zelta::Events::ZeltaBus::Unsubscribe(kRevokeAdConsent, Zelta::Events::Handler<>(this, &AppsFlyerManager::OnRevokeAdConsent));
}

// Logs the raw text, parses it into a dictionary and forwards three chosen entries. Empty text, a
// failed parse or an empty dictionary ends the work without sending a property.
void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    if (conversionData.empty()) return;
    Vendor().AFLog("onConversionDataSuccess", conversionData);
    // The id is only read, as the vendor asks; it is not kept.
    BubbleWrap::Execute([] { (void)Vendor().GetAppsFlyerId(); });
    auto values = Vendor().CallbackStringToDictionary(conversionData);
    if (!values || values->empty()) return;
    for (const char* key : {"media_source", "af_status", "campaign"}) {
        auto it = values->find(key);
        // A missing key or a JSON null is skipped on its own, so the remaining keys are still
        // forwarded. An entry with empty text is not null and does go out.
        if (it == values->end() || it->second.kind == engine::JsonTokenKind::Null) continue;
        AmplitudeManager::SendAppslyerProperties(key, it->second.text);
    }
}

void AppsFlyerManager::SendAdEvent(AdsEvents kind) {
    const std::string name = AdsEventsName(kind);
    Send("ad_" + name, {{"ad_type", name}});
}

void AppsFlyerManager::SendRVEvent(int32_t count) {
    Send("watchedrewarded_" + std::to_string(count), {{"watched", std::to_string(count)}});
}

void AppsFlyerManager::SendReachedRankEvent(const std::string& rankName) {
    Send("new rank " + rankName, {{"rank", rankName}});
}

// Walks the ascending upper bounds and returns the first one that is not exceeded, with the bound
// before it as the lower end. Upper bounds are inclusive: 15 gives (0, 15), 15.5 gives (15, 30)
// and 100 gives (90, 120). Zero or less gives (0, 0), and anything above 600 gives (600, 9999).
std::pair<int32_t, int32_t> AppsFlyerManager::QuitTimeBucket(float seconds) {
    if (seconds <= 0.0f) return {0, 0};
    // The bounds must stay in ascending order, and the last one must match the 600 in the final
    // return, or the buckets would overlap or leave a gap.
    static constexpr std::array<int32_t, 11> kUppers{15, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600};
    int32_t lower = 0;
    for (int32_t upper : kUppers) {
        if (seconds <= static_cast<float>(upper)) return {lower, upper};
        lower = upper;
    }
    return {600, 9999};
}

void AppsFlyerManager::SendQuitTimeEvent() {
    // Before Init there is no session start to measure from.
    if (!gameStartTime) return;
    const float seconds = static_cast<float>((engine::DateTime::Now() - *gameStartTime).TotalSeconds());
    const auto [lower, upper] = QuitTimeBucket(seconds);
    const std::string bucket = std::to_string(lower) + "_" + std::to_string(upper);
    // A session of 100 seconds is sent as "quittime_90_120" with "time" set to "90_120".
    Send("quittime_" + bucket, {{"time", bucket}});
}

void AppsFlyerManager::SendLevelEvent() {
    const int32_t level = ZeltaSDK::DataModel::CurrentLevel().Value();
    Send("level_completion_" + std::to_string(level), {{"level", std::to_string(level)}});
}

// Clears the two static values only; the event subscription and the SDK's own state stay as they
// are.
void AppsFlyerManager::ResetForTests() {
    devKey.clear();
    gameStartTime.reset();
}
