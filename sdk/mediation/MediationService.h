#pragma once
// The ad-mediation vendor as the game sees it: the SDK key, the consent flags and the start of the
// SDK; a banner per ad unit; load, readiness and show of interstitials and rewarded videos; per-format
// callbacks (loaded, load failed, displayed, display failed, clicked, hidden, revenue paid, reward
// received); the mediation debugger. Every callback reaches the game on the main thread, never inside
// the call that caused it. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "sdk/mediation/AdFormat.h"
#include "sdk/mediation/AdListener.h"
#include "sdk/mediation/BannerPosition.h"

namespace sdk::mediation {

class MediationService {
public:
    virtual ~MediationService();

    // The installed vendor: the one set, or a LocalMediationService made on first use.
    static MediationService& Instance();
    static std::shared_ptr<MediationService> SharedInstance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<MediationService> service);

    // The SDK.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // Called once the SDK has started (replaces any earlier listener).
    virtual void SetSdkInitializedListener(std::function<void()> listener) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // Replaces the callbacks of a format.
    virtual void SetListener(AdFormat format, AdListener listener) = 0;
    virtual bool IsTablet() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // Banners. Creating one starts its load.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    // Screen pixels, origin bottom-left; empty for a unit without a banner.
    virtual engine::Rect GetBannerLayout(const std::string& adUnitId) = 0;
    virtual float GetAdaptiveBannerHeight(float width) = 0;

    // Interstitials.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    // Rewarded videos.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace sdk::mediation
