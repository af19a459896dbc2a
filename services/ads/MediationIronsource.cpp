/*
 * Each show request is answered synchronously, before the call returns, an empty callback is
 * skipped, and the short rewarded form goes through the long one.
 */
#include "services/ads/MediationIronsource.h"

#include <utility>

namespace ZeltaSDK {

void MediationIronsource::ShowIntersititial(std::function<void()> callback) {
    if (callback) callback();
}

void MediationIronsource::ShowIntersititial(std::function<void(IntersititalResponse)> callback, std::any data) {
    IntersititalResponse answer;
    answer.data = std::move(data);
    if (callback) callback(answer);
}

// -1 is the not-set value of RewardedResponse::data, so the answer equals a default-constructed
// one.
void MediationIronsource::ShowRewarded(std::function<void(RewardedResponse)> callback) { ShowRewarded(-1, std::move(callback)); }

void MediationIronsource::ShowRewarded(int32_t data, std::function<void(RewardedResponse)> callback) {
    if (callback) callback(RewardedResponse{false, data});
}

}  // namespace ZeltaSDK
