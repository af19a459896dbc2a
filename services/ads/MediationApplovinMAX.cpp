/*
 * Runs banners, interstitials and rewarded videos on the mediation SDK and turns its events into
 * answers for the game. The constructor registers a ready listener and the key, InitAdSDK passes
 * on the consent flags and starts the SDK, and the ready event wires the format listeners and
 * begins the first loads. A full-screen show stores its callback and raises an on-screen flag; the
 * hidden or display-failed event takes the callback, lowers the flag, answers and starts the next
 * load. Paid events of the three formats meet in one handler that passes them to the reporting
 * services.
 */
#include "services/ads/MediationApplovinMAX.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "core/runtime/BubbleWrap.h"
#include "core/runtime/DebugUtils.h"
#include "engine/culture/AsciiText.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "persistence/DataModel.h"
#include "sdk/mediation/MediationService.h"
#include "sdk/remoteconfig/RemoteConfigService.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/attribution/AppsFlyerAdRevenueManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/FacebookManager.h"
#include "services/consent/AdConsentFlags.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace ZeltaSDK {

namespace {

using sdk::mediation::AdFormat;
using sdk::mediation::AdInfo;
using sdk::mediation::AdListener;
using sdk::mediation::AdReward;
using sdk::mediation::ErrorInfo;
using Zelta::Game::Utils::DebugUtils;

constexpr const char* kWatchPrefix = "MediationApplovinMAX_";
// OnSdkInitialized subscribes and the destructor unsubscribes under this name, so the two must
// stay the same.
constexpr const char* kFirstLoadRewarded = "FirstLoadRewarded";

// Without an AppsFlyerManager instance the event is dropped, so callers need no check of their
// own.
void SendAttribution(AppsFlyerManager::AdsEvents kind) {
    if (auto* appsFlyer = AppsFlyerManager::instance()) appsFlyer->SendAdEvent(kind);
}

// The game's time scale back to 1 after a full-screen ad, through the level manager when there is one.
void TimeScaleToOne() {
    if (auto* levels = LevelManager::instance()) {
        levels->SetTimeScaleTOOne();
    } else {
        engine::Time::SetTimeScale(1.0f);
    }
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// With deferInit false the SDK starts at the end of this constructor; with true it waits for
// StartInit. The parameters ending in an underscore have already been moved from when the body
// runs, so the body must read the members.
MediationApplovinMAX::MediationApplovinMAX(std::string applovinKey_, std::string banner_unit_id_,
                                           std::string intersititial_unit_id_, std::string rewarded_unit_id_,
                                           LoadResultCallback intersititialFailCallback_,
                                           LoadResultCallback rewardedFailCallback_, bool deferInit)
    : applovinKey(std::move(applovinKey_)),
      banner_unit_id(std::move(banner_unit_id_)),
      intersititial_unit_id(std::move(intersititial_unit_id_)),
      rewarded_unit_id(std::move(rewarded_unit_id_)),
      intersititialFailCallback(std::move(intersititialFailCallback_)),
      rewardedFailCallback(std::move(rewardedFailCallback_)),
      sdk_(sdk::mediation::MediationService::SharedInstance()),
      self_(std::make_shared<MediationApplovinMAX*>(this)) {
    Weak weak = self_;
    // Registered before anything here can start the SDK: a ready event that found no listener
    // would leave the formats unwired and nothing loaded.
    sdk_->SetSdkInitializedListener([weak] {
        if (auto* self = Lock(weak)) self->OnSdkInitialized();
    });
    // The key is a secret: it goes to the SDK and nowhere else.
    if (engine::ascii::Trim(applovinKey).empty())
        engine::Debug::LogWarning("[AdManager] No ad SDK key is configured; the ad SDK will not serve ads.");
    sdk_->SetSdkKey(applovinKey);
    if (!deferInit) DebugUtils::MonitorAction(ZELTA_METHOD(InitAdSDK), kWatchPrefix);
}

// The bus handler is made from a plain this, not from the weak token the SDK listeners hold, so it
// has to be removed before the object goes. This also runs when the SDK never became ready and
// nothing was subscribed.
MediationApplovinMAX::~MediationApplovinMAX() {
    Zelta::Events::ZeltaBus::Unsubscribe(kFirstLoadRewarded, Zelta::Events::Handler<>(this, &MediationApplovinMAX::FirstLoadRewarded));
}

// The token owns only a pointer to the back-end, not the back-end itself, so a successful lock
// does not prolong the object's life. That is enough on one thread. self_ is the last member
// declared and so the first destroyed, after which this returns null.
MediationApplovinMAX* MediationApplovinMAX::Lock(const Weak& weak) {
    auto alive = weak.lock();
    return alive ? *alive : nullptr;
}

// Only hands over the factory; no back-end is made until the facade calls Create.
void MediationApplovinMAX::Install() { AdManager::SetMediationFactory(&MediationApplovinMAX::Create); }

std::shared_ptr<IMediation> MediationApplovinMAX::Create(MediationSetup setup) {
    // setup was taken by value, so its strings and callbacks can be moved on without touching the
    // caller's copy.
    return std::make_shared<MediationApplovinMAX>(std::move(setup.applovinKey), std::move(setup.banner_unit_id),
                                                  std::move(setup.intersititial_unit_id), std::move(setup.rewarded_unit_id),
                                                  std::move(setup.intersititialFailCallback),
                                                  std::move(setup.rewardedFailCallback), setup.deferInit);
}

// ---- start ---------------------------------------------------------------------------------------

void MediationApplovinMAX::StartInit() { DebugUtils::MonitorAction(ZELTA_METHOD(InitAdSDK), kWatchPrefix); }

void MediationApplovinMAX::InitAdSDK() {
    if (_maxSdkInitStarted) {
        engine::Debug::LogWarning("[Consent] InitAdSDK called twice — ignoring duplicate MaxSdk.InitializeSdk.");
        return;
    }
    // Set before the SDK calls, so a call that comes back in while they run is already seen as a
    // duplicate. Nothing in this class clears it again.
    _maxSdkInitStarted = true;
    // The flags carry the consent rules (withdrawal, the Brazil rule) and always precede the start.
    const AdConsentFlags flags = AdConsentFlags::ForSdkStart();
    // Both flags must reach the SDK before InitializeSdk, so that it does not start without the
    // player's choice.
    sdk_->SetHasUserConsent(flags.hasUserConsent);
    sdk_->SetDoNotSell(flags.doNotSell);
    engine::Debug::Log(std::string("[Consent] User consent → ") + Flag(flags.hasUserConsent));
    sdk_->InitializeSdk();
}

void MediationApplovinMAX::OnSdkInitialized() {
    // A repeated ready event stops here; otherwise the listeners would be set, the first loads
    // started and the bus subscribed a second time.
    if (sdkReadyHandled_) return;
    sdkReadyHandled_ = true;
    AdManager::OnSdkInitialized();
    // The listeners go in before the first loads below, so the results of those loads reach the
    // fail callbacks.
    WireInterstitialEvents();
    WireBannerEvents();
    WireRewardedEvents();
    // With ad removal active the banner and the interstitial are not loaded up front. The rewarded
    // subscription below stays outside this test because those videos are still offered.
    if (!GameManager::IsAdRemoveActive()) {
        // Each load is wrapped on its own, so a failing banner load does not keep the interstitial
        // from loading.
        BubbleWrap::Execute([&] { DebugUtils::MonitorAction(ZELTA_METHOD(LoadBanner), kWatchPrefix); });
        BubbleWrap::Execute([&] { DebugUtils::MonitorAction(ZELTA_METHOD(LoadIntersititial), kWatchPrefix); });
    }
    // A message published before now waits on the bus and is replayed here.
    Zelta::Events::ZeltaBus::Subscribe(kFirstLoadRewarded, Zelta::Events::Handler<>(this, &MediationApplovinMAX::FirstLoadRewarded));
}

void MediationApplovinMAX::WireInterstitialEvents() {
    Weak weak = self_;
    AdListener listener;
    // A successful load also goes through the fail callback, with 0; a failed one passes 1. An
    // empty callback is skipped.
    listener.onAdLoaded = [weak](const std::string&, const AdInfo&) {
        auto* self = Lock(weak);
        if (self && self->intersititialFailCallback) self->intersititialFailCallback(0);
    };
    listener.onAdLoadFailed = [weak](const std::string&, const ErrorInfo&) {
        auto* self = Lock(weak);
        if (self && self->intersititialFailCallback) self->intersititialFailCallback(1);
    };
    listener.onAdDisplayed = [weak](const std::string&, const AdInfo& info) {
        // No member is used here, but the check still keeps a back-end that is gone from reporting
        // anything.
        if (!Lock(weak)) return;
        AmplitudeManager::SendAdShowEvent(info.networkName, info.adUnitIdentifier, AdTypeParam::Interstitial);
        SendAttribution(AppsFlyerManager::AdsEvents::Interstitial_Show);
    };
    listener.onAdClicked = [weak](const std::string&, const AdInfo& info) {
        if (!Lock(weak)) return;
        AmplitudeManager::SendAdClickRCompleteEvent(true, info.networkName, info.revenue, info.adUnitIdentifier,
                                                    AdTypeParam::Interstitial);
    };
    listener.onAdHidden = [weak](const std::string&, const AdInfo& info) {
        auto* self = Lock(weak);
        if (!self) return;
        // The first argument tells the two uses of this event apart: true for a click, false for a
        // completion. It is sent before OnIntersititialClose runs the game's continuation.
        AmplitudeManager::SendAdClickRCompleteEvent(false, info.networkName, info.revenue, info.adUnitIdentifier,
                                                    AdTypeParam::Interstitial);
        self->OnIntersititialClose();
    };
    listener.onAdDisplayFailed = [weak](const std::string&, const ErrorInfo& error, const AdInfo& info) {
        if (auto* self = Lock(weak)) self->OnIntersititialDisplayFailed(error, info);
    };
    listener.onAdRevenuePaid = [weak](const std::string&, const AdInfo& info) {
        // Despite its name this handler serves the three formats; the first argument says which
        // one paid.
        if (auto* self = Lock(weak)) self->OnRewardedAdRevenuePaid("interstitial", info);
    };
    sdk_->SetListener(AdFormat::Interstitial, std::move(listener));
}

void MediationApplovinMAX::WireBannerEvents() {
    Weak weak = self_;
    AdListener listener;
    listener.onAdRevenuePaid = [weak](const std::string&, const AdInfo& info) {
        if (auto* self = Lock(weak)) self->OnRewardedAdRevenuePaid("banner", info);
    };
    listener.onAdClicked = [weak](const std::string&, const AdInfo& info) {
        if (!Lock(weak)) return;
        AmplitudeManager::LogAdEvent("in_level", "-", AdTypeParam::Banner);
        AmplitudeManager::SendAdClickRCompleteEvent(true, info.networkName, info.revenue, info.adUnitIdentifier,
                                                    AdTypeParam::Banner);
    };
    sdk_->SetListener(AdFormat::Banner, std::move(listener));
}

// The completed flag in response links these events: displayed clears it, the received reward sets
// it, and hidden hands it to the game through OnRewardedClose. A video closed before its reward
// therefore answers not completed.
void MediationApplovinMAX::WireRewardedEvents() {
    Weak weak = self_;
    AdListener listener;
    listener.onAdRevenuePaid = [weak](const std::string&, const AdInfo& info) {
        if (auto* self = Lock(weak)) self->OnRewardedAdRevenuePaid("video", info);
    };
    listener.onAdLoaded = [weak](const std::string&, const AdInfo&) {
        auto* self = Lock(weak);
        if (self && self->rewardedFailCallback) self->rewardedFailCallback(0);
    };
    listener.onAdLoadFailed = [weak](const std::string&, const ErrorInfo&) {
        auto* self = Lock(weak);
        if (self && self->rewardedFailCallback) self->rewardedFailCallback(1);
    };
    listener.onAdDisplayed = [weak](const std::string&, const AdInfo& info) {
        auto* self = Lock(weak);
        if (!self) return;
        self->response.isRewardedCompleted = false;
        AmplitudeManager::SendAdShowEvent(info.networkName, info.adUnitIdentifier, AdTypeParam::Rewarded);
        SendAttribution(AppsFlyerManager::AdsEvents::Rewarded_Show);
    };
    listener.onAdHidden = [weak](const std::string&, const AdInfo&) {
        if (auto* self = Lock(weak)) self->OnRewardedClose();
    };
    listener.onAdClicked = [weak](const std::string&, const AdInfo& info) {
        if (!Lock(weak)) return;
        AmplitudeManager::SendAdClickRCompleteEvent(true, info.networkName, info.revenue, info.adUnitIdentifier,
                                                    AdTypeParam::Rewarded);
    };
    listener.onAdDisplayFailed = [weak](const std::string&, const ErrorInfo& error, const AdInfo& info) {
        if (auto* self = Lock(weak)) self->OnRewardedDisplayFailed(error, info);
    };
    listener.onAdReceivedReward = [weak](const std::string&, const AdReward&, const AdInfo& info) {
        auto* self = Lock(weak);
        if (!self) return;
        // OnRewardedClose copies this flag, so the reward counts only when it arrives before the
        // hidden event. The completion is reported here and not on hidden, so a video left early
        // reports none.
        self->response.isRewardedCompleted = true;
        AmplitudeManager::SendAdClickRCompleteEvent(false, info.networkName, info.revenue, info.adUnitIdentifier,
                                                    AdTypeParam::Rewarded);
        SendAttribution(AppsFlyerManager::AdsEvents::Rewarded_Completion);
    };
    sdk_->SetListener(AdFormat::Rewarded, std::move(listener));
}

// ---- banners -------------------------------------------------------------------------------------

bool MediationApplovinMAX::HasBannerUnit() const { return !engine::ascii::Trim(banner_unit_id).empty(); }

// Used both for the created banner and for the height query, so GetBannerHeight answers for the
// width that is really set.
float MediationApplovinMAX::BannerWidth() const { return sdk_->IsTablet() ? 728.0f : 320.0f; }

void MediationApplovinMAX::LoadBanner() {
    if (!HasBannerUnit()) return;
    // The banner is created first, because the calls after it address it by the same unit id.
    sdk_->CreateBanner(banner_unit_id, sdk::mediation::BannerPosition::BottomCenter);
    // White with alpha 0, so the area behind the banner stays transparent.
    sdk_->SetBannerBackgroundColor(banner_unit_id, engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    sdk_->SetBannerWidth(banner_unit_id, BannerWidth());
    bannerCreated_ = true;
    // The splash asks for the banner before the SDK has started; that request is kept until now.
    if (bannerShowRequested_) sdk_->ShowBanner(banner_unit_id);
}

// Keeps the wish apart from the banner's existence. A show before creation sets only the request,
// and LoadBanner then creates the banner and shows it; a HideBanner in between clears the request,
// so the banner is created but not shown.
void MediationApplovinMAX::ShowBanner() {
    if (!HasBannerUnit()) return;
    bannerShowRequested_ = true;
    if (bannerCreated_) sdk_->ShowBanner(banner_unit_id);
}

void MediationApplovinMAX::HideBanner() {
    if (!HasBannerUnit()) return;
    bannerShowRequested_ = false;
    if (bannerCreated_) sdk_->HideBanner(banner_unit_id);
}

// Clears both flags, so a later ShowBanner only records its request until LoadBanner has created
// the banner again.
void MediationApplovinMAX::DestroyBanner() {
    if (!HasBannerUnit()) return;
    bannerShowRequested_ = false;
    bannerCreated_ = false;
    sdk_->DestroyBanner(banner_unit_id);
}

engine::Rect MediationApplovinMAX::GetBannerLayout() {
    // A blank unit id gives an empty rectangle here and a height of 0 in GetBannerHeight, without
    // asking the SDK.
    if (!HasBannerUnit()) return {};
    return sdk_->GetBannerLayout(banner_unit_id);
}

float MediationApplovinMAX::GetBannerHeight() {
    if (!HasBannerUnit()) return 0.0f;
    return sdk_->GetAdaptiveBannerHeight(BannerWidth());
}

// ---- interstitials -------------------------------------------------------------------------------

bool MediationApplovinMAX::IsIntersititialReady() {
    // The answer is read before the load is started, so a call that finds nothing ready returns
    // false and the new ad can only serve a later request.
    const bool ready = sdk_->IsInterstitialReady(intersititial_unit_id);
    if (!ready) DebugUtils::MonitorAction(ZELTA_METHOD(LoadIntersititial), kWatchPrefix);
    return ready;
}

void MediationApplovinMAX::LoadIntersititial() {
    // Sent for each load, including the reloads after a close or a display failure, so it counts
    // requests to the SDK and not ads shown.
    SendAttribution(AppsFlyerManager::AdsEvents::Interstitial_Request);
    sdk_->LoadInterstitial(intersititial_unit_id);
}

void MediationApplovinMAX::ShowIntersititial(std::function<void()> callback) {
    if (interstitialOnScreen_) {
        // The ad on screen keeps its continuation; this one goes on without an ad.
        engine::Debug::LogWarning("[AdManager] An interstitial is already on screen; the new request goes on without one.");
        if (callback) callback();
        return;
    }
    intersititialCallback = std::move(callback);
    // The two callback forms exclude each other: setting one clears the other, so the close event
    // has a single continuation to run.
    intersititialCallbackWithArgs = nullptr;
    intersitialResponse.isIntersititalCompleted = false;
    // Raised before the SDK call. If the SDK reported a display failure from inside that call,
    // raising it afterwards would leave it set with no ad on screen, and later requests would go
    // on without one.
    interstitialOnScreen_ = true;
    sdk_->ShowInterstitial(intersititial_unit_id);
}

void MediationApplovinMAX::ShowIntersititial(std::function<void(IntersititalResponse)> callback, std::any data) {
    if (interstitialOnScreen_) {
        engine::Debug::LogWarning("[AdManager] An interstitial is already on screen; the new request goes on without one.");
        // A separate answer is built because intersitialResponse belongs to the ad on screen. The
        // caller gets its own data back, so a request made with 7 is answered with 7.
        IntersititalResponse answer;
        answer.data = std::move(data);
        if (callback) callback(answer);
        return;
    }
    intersititialCallback = nullptr;
    intersititialCallbackWithArgs = std::move(callback);
    intersitialResponse.isIntersititalCompleted = false;
    intersitialResponse.data = std::move(data);
    interstitialOnScreen_ = true;
    sdk_->ShowInterstitial(intersititial_unit_id);
}

void MediationApplovinMAX::OnIntersititialClose() {
    // Taking the callbacks out first leaves the members empty, so a continuation that shows
    // another interstitial can store its own without it being lost, and a repeated event cannot
    // run the old one twice.
    std::function<void()> callback = std::exchange(intersititialCallback, nullptr);
    std::function<void(IntersititalResponse)> withArgs = std::exchange(intersititialCallbackWithArgs, nullptr);
    // A copy, since a new show made from the continuation overwrites intersitialResponse.
    const IntersititalResponse answer = intersitialResponse;
    // Lowered before the continuation runs, or an ad requested from it would be turned away as if
    // this one were still up.
    interstitialOnScreen_ = false;
    // Before the continuation, so a request made from it already sees the new interval.
    AdManager::SetLastInterstitial(engine::DateTime::Now());
    // A failing continuation must not leave the game paused or the next ad unloaded.
    if (callback) BubbleWrap::Execute(callback);
    if (withArgs) BubbleWrap::Execute([&] { withArgs(answer); });
    TimeScaleToOne();
    SendAttribution(AppsFlyerManager::AdsEvents::Interstitial_Completion);
    DebugUtils::MonitorAction(ZELTA_METHOD(LoadIntersititial), kWatchPrefix);
}

// The game goes on as after a close, but no ad was seen: the interstitial interval is not
// restarted and no completion is sent. The next load still starts.
void MediationApplovinMAX::OnIntersititialDisplayFailed(const ErrorInfo& error, const AdInfo& info) {
    AmplitudeManager::SendAdFailedEvent(info.networkName, error.mediatedNetworkErrorCode, AdTypeParam::Interstitial);
    std::function<void()> callback = std::exchange(intersititialCallback, nullptr);
    std::function<void(IntersititalResponse)> withArgs = std::exchange(intersititialCallbackWithArgs, nullptr);
    const IntersititalResponse answer = intersitialResponse;
    interstitialOnScreen_ = false;
    if (callback) BubbleWrap::Execute(callback);
    if (withArgs) BubbleWrap::Execute([&] { withArgs(answer); });
    DebugUtils::MonitorAction(ZELTA_METHOD(LoadIntersititial), kWatchPrefix);
}

// ---- rewarded videos -----------------------------------------------------------------------------

bool MediationApplovinMAX::IsRewardedReady() {
    // As with interstitials, a false answer starts a load that can only help a later request.
    const bool ready = sdk_->IsRewardedAdReady(rewarded_unit_id);
    if (!ready) DebugUtils::MonitorAction(ZELTA_METHOD(LoadRewarded), kWatchPrefix);
    return ready;
}

void MediationApplovinMAX::LoadRewarded() {
    SendAttribution(AppsFlyerManager::AdsEvents::Rewarded_Request);
    sdk_->LoadRewardedAd(rewarded_unit_id);
}

// Runs when the bus message arrives, or straight after the SDK is ready if the message was already
// waiting.
void MediationApplovinMAX::FirstLoadRewarded() { DebugUtils::MonitorAction(ZELTA_METHOD(LoadRewarded), kWatchPrefix); }

// Passes -1 as the data, the same value the facade's fixed answers carry.
void MediationApplovinMAX::ShowRewarded(std::function<void(RewardedResponse)> callback) { ShowRewarded(-1, std::move(callback)); }

void MediationApplovinMAX::ShowRewarded(int32_t data, std::function<void(RewardedResponse)> callback) {
    if (rewardedOnScreen_) {
        // The video on screen keeps its answer; this request is answered not completed.
        engine::Debug::LogWarning("[AdManager] A rewarded video is already on screen; the new request is not completed.");
        // Answered with this request's own data and without touching response, which still belongs
        // to the video on screen.
        if (callback) callback(RewardedResponse{false, data});
        return;
    }
    response.isRewardedCompleted = false;
    response.data = data;
    rewardedCallback = std::move(callback);
    // Raised before the SDK call for the same reason as the interstitial flag: a failure reported
    // during the call must be able to lower it.
    rewardedOnScreen_ = true;
    sdk_->ShowRewardedAd(rewarded_unit_id);
}

void MediationApplovinMAX::OnRewardedClose() {
    std::function<void(RewardedResponse)> callback = std::exchange(rewardedCallback, nullptr);
    // Copied before the reset below and before the receiver runs, as the receiver may start
    // another video. With an earned reward it gets {true, -1} and the interval restarts; after an
    // early close it gets {false, -1} and the interval stays as it was.
    const RewardedResponse answer = response;
    rewardedOnScreen_ = false;
    response.isRewardedCompleted = false;
    // A video that paid out restarts the interstitial interval, before its receiver runs.
    if (answer.isRewardedCompleted) AdManager::SetLastInterstitial(engine::DateTime::Now());
    if (callback) BubbleWrap::Execute([&] { callback(answer); });
    TimeScaleToOne();
    DebugUtils::MonitorAction(ZELTA_METHOD(LoadRewarded), kWatchPrefix);
}

void MediationApplovinMAX::OnRewardedDisplayFailed(const ErrorInfo& error, const AdInfo& info) {
    AmplitudeManager::SendAdFailedEvent(info.networkName, error.mediatedNetworkErrorCode, AdTypeParam::Rewarded);
    std::function<void(RewardedResponse)> callback = std::exchange(rewardedCallback, nullptr);
    RewardedResponse answer = response;
    // A video that failed to display never pays out, whatever the stored flag says. The request's
    // data is kept in the answer.
    answer.isRewardedCompleted = false;
    rewardedOnScreen_ = false;
    response.isRewardedCompleted = false;
    if (callback) BubbleWrap::Execute([&] { callback(answer); });
    DebugUtils::MonitorAction(ZELTA_METHOD(LoadRewarded), kWatchPrefix);
}

// ---- paid impressions ----------------------------------------------------------------------------

void MediationApplovinMAX::OnRewardedAdRevenuePaid(const std::string& format, const AdInfo& adInfo) {
    // A copy, so the revenue can be corrected once and the receivers below report the same figure.
    AdInfo ad = adInfo;
    // NaN and infinity fail the first test and a negative amount the second. A revenue of -0.5 is
    // reported as 0, while 0 itself passes without a warning.
    if (!std::isfinite(ad.revenue) || ad.revenue < 0.0) {
        engine::Debug::LogWarning("[AdManager] A paid impression reported an unusable revenue; it is reported as 0.");
        ad.revenue = 0.0;
    }
    // Each receiver on its own: one that fails must not cost the others their record.
    BubbleWrap::Execute([&] { AppsFlyerAdRevenueManager::LogRevenue(ad); });

    auto& watched = DataModel::RVWatchedCount();
    // The count stops at the largest int32_t instead of overflowing. That value, 2147483647,
    // leaves 2 when divided by 5, so a count stuck there does not send the event below again and
    // again.
    const int32_t count = watched.Value() < std::numeric_limits<int32_t>::max() ? watched.Value() + 1 : watched.Value();
    watched.SetValue(count);
    // Sent on multiples of five: a stored 4 becomes 5 and is sent, and the next call makes it 6
    // and sends nothing.
    if (count % 5 == 0) {
        BubbleWrap::Execute([count] {
            if (auto* appsFlyer = AppsFlyerManager::instance()) appsFlyer->SendRVEvent(count);
        });
    }

    // This receiver alone waits for its service to be initialized; until then its event is skipped
    // and not kept for later.
    if (FirebaseManager::initialized()) {
        BubbleWrap::Execute([&] {
            using sdk::remoteconfig::Parameter;
            const std::vector<Parameter> parameters{
                Parameter("ad_platform", "AppLovin"),
                Parameter("ad_source", ad.networkName),
                Parameter("ad_unit_name", ad.adUnitIdentifier),
                Parameter("ad_format", ad.adFormat),
                Parameter("value", ad.revenue),
                Parameter("currency", "USD"),
            };
            sdk::remoteconfig::RemoteConfigService::Instance().LogEvent("ad_impression", parameters);
        });
    }

    BubbleWrap::Execute([&] { FacebookManager::SendAdImpressionEvent(ad); });

    // A banner has no close of its own: its impression is its completion.
    if (format == "banner") {
        AmplitudeManager::LogAdEvent("in_level", "-", AdTypeParam::Banner);
        AmplitudeManager::SendAdClickRCompleteEvent(false, ad.networkName, ad.revenue, ad.adUnitIdentifier,
                                                    AdTypeParam::Banner);
    }
}

}  // namespace ZeltaSDK
