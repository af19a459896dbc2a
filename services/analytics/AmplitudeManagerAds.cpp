// The ad family: the stored context of the next ad of each format, and the ad events built on it.
#include "services/analytics/AmplitudeManager.h"
#include "services/analytics/AmplitudeManagerState.h"

namespace {

using Params = AmplitudeManager::Params;

// Returns a pointer into the shared state, so writing through it changes the stored context. Each
// format has a plain slot and a click slot.
std::optional<Params>* ContextSlot(AdTypeParam format, bool click) {
    auto& s = AmplitudeManagerState::Get();
    switch (format) {
        case AdTypeParam::Rewarded: return click ? &s.adEventRewardedClickParams : &s.adEventRewardedParams;
        case AdTypeParam::Interstitial: return click ? &s.adEventInterstitialClickParams : &s.adEventInterstitialParams;
        case AdTypeParam::Banner: return click ? &s.adEventBannerClickParams : &s.adEventBannerParams;
    }
    // Reached only by a value outside the enum, such as one cast from an integer; callers must
    // expect null.
    return nullptr;
}

// Events never send the stored map itself: each takes a copy and adds to it.
Params ContextCopy(AdTypeParam format, bool click) {
    // Two cases give an empty map: no slot for the format, or a slot not yet filled by LogAdEvent.
    // The event is then still sent, with only its own fields.
    auto* slot = ContextSlot(format, click);
    return slot && *slot ? **slot : Params{};
}

}  // namespace

// Call it before the ad is shown: later events of the format start from this context, which stays
// until the next call replaces it.
void AmplitudeManager::LogAdEvent(const std::string& context, const std::string& reward, AdTypeParam format) {
    const char* adType = nullptr;
    switch (format) {
        case AdTypeParam::Rewarded: adType = "video"; break;
        case AdTypeParam::Interstitial: adType = "interstitial"; break;
        case AdTypeParam::Banner: adType = "banner"; break;
    }
    // Also protects the two writes below, since ContextSlot returns null for the same unknown
    // formats.
    if (!adType) return;
    const Params stored{{"context", context}, {"reward", reward}, {"ad_type", adType}};
    *ContextSlot(format, false) = stored;
    *ContextSlot(format, true) = stored;
}

std::optional<AmplitudeManager::Params> AmplitudeManager::StoredAdContext(AdTypeParam format, bool click) {
    auto* slot = ContextSlot(format, click);
    return slot ? *slot : std::nullopt;
}

// The context keys come first and the fields set here follow, because parameters keep their
// insertion order.
void AmplitudeManager::SendAdShowEvent(const std::string& provider, const std::string& adUnitId, AdTypeParam format) {
    Params params = ContextCopy(format, false);
    params.Set("provider", provider);
    params.Set("ad_unit_id", adUnitId);
    params.Set("ad_impression_id", -1);
    params.Set("duration", -1.0f);
    SendAmplitudeEvent("AdShow", params);
}

void AmplitudeManager::SendAdClickRCompleteEvent(bool isClick, const std::string& provider, double revenue,
                                                 const std::string& adUnitId, AdTypeParam format) {
    // A click starts from the click copy, a completion from the plain one.
    Params params = ContextCopy(format, isClick);
    params.Set("provider", provider);
    // Narrowed to float, so very small differences in revenue can be lost.
    params.Set("revenue", static_cast<float>(revenue));
    params.Set("ad_unit_id", adUnitId);
    params.Set("ad_impression_id", -1);
    params.Set("duration", -1.0f);
    SendAmplitudeEvent(isClick ? "AdClick" : "AdComplete", params);
}

// Uses the plain context, like the show event, and adds the caller's reason code unchanged.
void AmplitudeManager::SendAdFailedEvent(const std::string& provider, int32_t reason, AdTypeParam format) {
    Params params = ContextCopy(format, false);
    params.Set("provider", provider);
    params.Set("duration", -1.0f);
    params.Set("reason", reason);
    SendAmplitudeEvent("AdFail", params);
}
