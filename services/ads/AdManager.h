#pragma once
// The only way the game shows advertisements. For now what the level flow needs of it: the banner
// request and the interstitial opportunity, whose continuation always runs exactly once. The gates,
// pacing and mediation back-end come with the ad facade.
#include <functional>

namespace ZeltaSDK {

class AdManager {
public:
    AdManager() = delete;

    static void ShowBanner();
    // Runs `callback` exactly once: at once when no ad is due or ready, after the ad closes, or when
    // it fails to show.
    static void ShowIntersititial(bool InLevelAds, std::function<void()> callback, bool isMission, bool fromButton);
};

}  // namespace ZeltaSDK
