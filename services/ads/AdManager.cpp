#include "services/ads/AdManager.h"

namespace ZeltaSDK {

void AdManager::ShowBanner() {}

void AdManager::ShowIntersititial(bool /*InLevelAds*/, std::function<void()> callback, bool /*isMission*/,
                                  bool /*fromButton*/) {
    // No ad is ever due yet: the continuation runs at once.
    if (callback) callback();
}

}  // namespace ZeltaSDK
