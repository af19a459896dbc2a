#pragma once
// The second mediation back-end: a null object. It keeps neither its keys nor its load-result
// handlers, loads and shows nothing and is never ready. A show is still answered, at once, as an ad
// that failed to display, so a caller that asks it directly is never left waiting.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Rect.h"
#include "services/ads/IMediation.h"
#include "services/ads/IntersititalResponse.h"
#include "services/ads/RewardedResponse.h"

namespace ZeltaSDK {

class MediationIronsource : public IMediation {
public:
    MediationIronsource(const std::string& iOSKey, const std::string& androidKey,
                        const std::function<void(int32_t)>& intersititialFailCallback,
                        const std::function<void(int32_t)>& rewardedFailCallback) {}

    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() {}
    engine::Rect GetBannerLayout() const { return {}; }
    float GetBannerHeight() const { return 0.0f; }

    bool justWatchedVideoAds() const { return false; }
    void SetJustWatchedVideoAds(bool) {}

    bool IsIntersititialReady() override { return false; }
    void LoadIntersititial() override {}
    void ShowIntersititial(std::function<void()> callback) override;
    void ShowIntersititial(std::function<void(IntersititalResponse)> callback, std::any data);

    bool IsRewardedReady() override { return false; }
    void LoadRewarded() override {}
    void ShowRewarded(std::function<void(RewardedResponse)> callback) override;
    void ShowRewarded(int32_t data, std::function<void(RewardedResponse)> callback);

    void OnIntersititialClose() {}
    void OnRewardedClose() {}
};

}  // namespace ZeltaSDK
