#pragma once
// The ad back-end over the AppLovin MAX mediation SDK (sdk::mediation::MediationService). It holds the
// SDK key and the three ad-unit ids, starts the SDK only when asked after the consent decision (the
// consent flags, from AdConsentFlags::ForSdkStart, always before the initialise), wires the SDK's
// callbacks once it reports ready, keeps one pending answer per full-screen format, reloads after
// every close or display failure, and fans every paid impression out to attribution, the remote-
// configuration vendor's analytics, the social SDK and product analytics. Main thread only.
//
// The SDK's callbacks hold this back-end weakly: once it is gone they do nothing.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Rect.h"
#include "sdk/mediation/AdInfo.h"
#include "sdk/mediation/ErrorInfo.h"
#include "services/ads/IMediation.h"
#include "services/ads/IMediationStarter.h"
#include "services/ads/IntersititalResponse.h"
#include "services/ads/MediationSetup.h"
#include "services/ads/RewardedResponse.h"

namespace sdk::mediation {
class MediationService;
}  // namespace sdk::mediation

namespace ZeltaSDK {

class MediationApplovinMAX : public IMediation, public IMediationStarter {
public:
    using LoadResultCallback = std::function<void(int32_t)>;

    // Sets the SDK key at once; the SDK itself starts here only without `deferInit`.
    MediationApplovinMAX(std::string applovinKey, std::string banner_unit_id, std::string intersititial_unit_id,
                         std::string rewarded_unit_id, LoadResultCallback intersititialFailCallback,
                         LoadResultCallback rewardedFailCallback, bool deferInit);
    ~MediationApplovinMAX() override;
    MediationApplovinMAX(const MediationApplovinMAX&) = delete;
    MediationApplovinMAX& operator=(const MediationApplovinMAX&) = delete;

    // Makes AdManager::Init create this back-end.
    static void Install();
    static std::shared_ptr<IMediation> Create(MediationSetup setup);

    // After the consent decision: InitAdSDK as a watched call.
    void StartInit() override;
    // Consent flags, then the SDK's initialise; a second call only warns.
    void InitAdSDK();

    // Banners: nothing while the banner unit id is blank. A show asked before the banner exists
    // takes effect when it is created.
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner();
    engine::Rect GetBannerLayout();
    float GetBannerHeight();

    bool justWatchedVideoAds() const { return _justWatchedVideoAds; }
    void SetJustWatchedVideoAds(bool value) { _justWatchedVideoAds = value; }

    // Interstitials. A readiness test that finds none ready starts a load.
    bool IsIntersititialReady() override;
    void LoadIntersititial() override;
    void ShowIntersititial(std::function<void()> callback) override;
    void ShowIntersititial(std::function<void(IntersititalResponse)> callback, std::any data);

    // Rewarded videos.
    bool IsRewardedReady() override;
    void LoadRewarded() override;
    void ShowRewarded(std::function<void(RewardedResponse)> callback) override;
    void ShowRewarded(int32_t data, std::function<void(RewardedResponse)> callback);

    // The SDK's hidden events of the full-screen formats.
    void OnIntersititialClose();
    void OnRewardedClose();

    // "FirstLoadRewarded": the first rewarded video of the run.
    void FirstLoadRewarded();
    // One paid impression; `format` is "banner", "interstitial" or "video".
    void OnRewardedAdRevenuePaid(const std::string& format, const sdk::mediation::AdInfo& adInfo);

    bool maxSdkInitStarted() const { return _maxSdkInitStarted; }

private:
    using Weak = std::weak_ptr<MediationApplovinMAX*>;
    static MediationApplovinMAX* Lock(const Weak& weak);

    void OnSdkInitialized();
    void WireInterstitialEvents();
    void WireBannerEvents();
    void WireRewardedEvents();
    void OnIntersititialDisplayFailed(const sdk::mediation::ErrorInfo& error, const sdk::mediation::AdInfo& adInfo);
    void OnRewardedDisplayFailed(const sdk::mediation::ErrorInfo& error, const sdk::mediation::AdInfo& adInfo);
    bool HasBannerUnit() const;
    float BannerWidth() const;

    std::string applovinKey;
    std::string banner_unit_id;
    std::string intersititial_unit_id;
    std::string rewarded_unit_id;
    LoadResultCallback intersititialFailCallback;
    LoadResultCallback rewardedFailCallback;

    // The pending answers: at most one interstitial continuation (plain or with the response) and
    // one rewarded callback, each taken and cleared before it is called.
    std::function<void()> intersititialCallback;
    std::function<void(IntersititalResponse)> intersititialCallbackWithArgs;
    std::function<void(RewardedResponse)> rewardedCallback;
    RewardedResponse response;
    IntersititalResponse intersitialResponse;
    bool interstitialOnScreen_ = false;
    bool rewardedOnScreen_ = false;

    bool _maxSdkInitStarted = false;
    bool _justWatchedVideoAds = false;
    bool sdkReadyHandled_ = false;
    bool bannerCreated_ = false;
    bool bannerShowRequested_ = false;

    std::shared_ptr<sdk::mediation::MediationService> sdk_;
    // The SDK's callbacks reach this back-end through it; it dies with the back-end.
    std::shared_ptr<MediationApplovinMAX*> self_;
};

}  // namespace ZeltaSDK
