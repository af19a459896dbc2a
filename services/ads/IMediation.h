#pragma once
// The ad-mediation back-end under the ad facade: what the facade asks of it. Main thread only.
//
// What the facade relies on:
// - A readiness test that finds nothing ready also starts a load of that format.
// - A show answers its callback exactly once: the interstitial continuation when the ad closes or
//   fails to display, the rewarded callback when the video closes (completed only when the reward
//   was earned) or fails to display (not completed). The pending callback is taken and cleared
//   before it is called, and every answer is a fresh RewardedResponse; an event that finds no
//   pending callback does nothing.
// - When an interstitial closes, and when a rewarded video that earned its reward closes, the
//   back-end sets AdManager::SetLastInterstitial(now), which restarts the interstitial interval.
// - Load results go to the facade's fail callbacks it was made with (0 loaded, 1 failed).
#include <functional>

#include "services/ads/RewardedResponse.h"

namespace ZeltaSDK {

class IMediation {
public:
    virtual ~IMediation() = default;

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsIntersititialReady() = 0;
    virtual void LoadIntersititial() = 0;
    virtual void ShowIntersititial(std::function<void()> callback) = 0;

    virtual bool IsRewardedReady() = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(std::function<void(RewardedResponse)> callback) = 0;
};

}  // namespace ZeltaSDK
