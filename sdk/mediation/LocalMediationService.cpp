/*
 * Acts as an ad vendor by keeping state for each ad and running the follow-up steps through Later.
 * A full-screen ad is loaded, put up by Show as the single overlay, reported and paid by Display,
 * and closed by End; the outcome comes from a script, from Answer or from a timer. A banner is
 * paid once per fill, when it is both loaded and shown, whichever happens last. Banner and overlay
 * steps carry a fill or show number and do nothing once it is out of date. Click is the exception
 * to the deferral and calls its listener at once.
 */
#include "sdk/mediation/LocalMediationService.h"

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"

namespace sdk::mediation {

namespace {

// The enum's numeric value picks the per-format slot, for example 2 for Rewarded, so renumbering
// the formats would move their listeners and scripts.
size_t Index(AdFormat format) { return static_cast<size_t>(format); }

const char* PositionName(BannerPosition position) {
    return position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}

const char* Flag(bool value) { return value ? "true" : "false"; }

const char* OutcomeName(ShowOutcome outcome) {
    switch (outcome) {
        case ShowOutcome::Watched: return "Watched";
        case ShowOutcome::ClosedEarly: return "ClosedEarly";
        case ShowOutcome::DisplayFailed: return "DisplayFailed";
    }
    return "?";
}

}  // namespace

// Runs the action on a later frame, or after a real-time delay if one is given. Waiting work holds
// the service weakly, so it neither prolongs its life nor touches it once destroyed, while the
// locked pointer keeps it alive until the action returns. Actions should use the reference they
// are handed rather than capture `this`. The service must be owned by a shared_ptr, or the weak
// pointer is empty and the action never runs.
template <class F>
void LocalMediationService::Later(F action, double realSeconds) {
    engine::Task wait = realSeconds > 0.0 ? engine::Task::Delay(realSeconds, engine::DelayType::Realtime)
                                          : engine::Task::Yield(engine::PlayerLoopTiming::Update);
    std::weak_ptr<LocalMediationService> weak = weak_from_this();
    wait.ContinueWith([weak, action](const engine::Task&) mutable {
        if (auto alive = weak.lock()) action(*alive);
    });
}

LocalMediationService::LocalMediationService() : LocalMediationService(Options{}) {}

LocalMediationService::LocalMediationService(Options options) : options_(std::move(options)) {}

// Replaces what was left of an earlier request instead of adding to it: asking for 5 and then for
// 2 leaves 2 failures.
void LocalMediationService::FailNextLoads(AdFormat format, int count, int32_t errorCode) {
    loadFailures_[Index(format)] = {count, errorCode};
}

// Adds to the end of the queue, unlike FailNextLoads; each show that gets on screen takes one
// outcome from the front.
void LocalMediationService::ScriptShows(AdFormat format, std::vector<ShowOutcome> outcomes) {
    auto& queue = scriptedShows_[Index(format)];
    queue.insert(queue.end(), outcomes.begin(), outcomes.end());
}

void LocalMediationService::Present(const std::string& line) const {
    if (presenter_) presenter_("ad: " + line);
}

AdInfo LocalMediationService::Info(AdFormat format, const std::string& adUnitId, double revenue) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = std::string(AdFormatLabel(format));
    info.networkName = options_.networkName;
    info.networkPlacement = adUnitId;
    info.revenue = revenue;
    return info;
}

double LocalMediationService::Revenue(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return options_.bannerRevenue;
        case AdFormat::Interstitial: return options_.interstitialRevenue;
        case AdFormat::Rewarded: return options_.rewardedRevenue;
    }
    return 0.0;
}

// Settles the result when the load is requested, not when it is answered, so a load requested
// before initialisation finishes fails even if the answer arrives afterwards. That failure does
// not use up a scripted one. With a count of 2, the next two loads of the format fail and the
// third succeeds.
std::optional<ErrorInfo> LocalMediationService::NextLoadError(AdFormat format) {
    if (!initialized_) return ErrorInfo{ErrorInfo::kNotInitialized, "The SDK is not initialised.", 0};
    auto& failures = loadFailures_[Index(format)];
    if (failures.count <= 0) return std::nullopt;
    --failures.count;
    return ErrorInfo{failures.errorCode, "No ad to show.", failures.errorCode};
}

// The SDK.

void LocalMediationService::SetSdkKey(const std::string& sdkKey) {
    Record("SetSdkKey");  // the key itself is a secret and stays out of the record
    sdkKey_ = sdkKey;
}

void LocalMediationService::SetHasUserConsent(bool hasUserConsent) {
    Record(std::string("SetHasUserConsent ") + Flag(hasUserConsent));
    hasUserConsent_ = hasUserConsent;
}

void LocalMediationService::SetDoNotSell(bool doNotSell) {
    Record(std::string("SetDoNotSell ") + Flag(doNotSell));
    doNotSell_ = doNotSell;
}

void LocalMediationService::SetSdkInitializedListener(std::function<void()> listener) {
    initializedListener_ = std::move(listener);
}

void LocalMediationService::InitializeSdk() {
    Record("InitializeSdk");
    // A repeated call is recorded but does not bring the listener a second call.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    Later([](LocalMediationService& self) {
        self.initializing_ = false;
        // Set before the listener runs, so loads it starts are not refused as uninitialised.
        self.initialized_ = true;
        // Calls a copy, so the listener may install another one while it is running.
        if (auto listener = self.initializedListener_) listener();
    });
}

void LocalMediationService::SetListener(AdFormat format, AdListener listener) {
    listeners_[Index(format)] = std::move(listener);
}

void LocalMediationService::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
    Present("mediation debugger opened");
}

// Banners.

void LocalMediationService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record(fmt::format("CreateBanner {} {}", adUnitId, PositionName(position)));
    // Creating a banner again under the same id reuses its entry. Whether it is shown and its
    // background are kept, while position, width and payment start afresh.
    Banner& banner = banners_[adUnitId];
    banner.position = position;
    banner.width = options_.tablet ? 728.0f : 320.0f;
    banner.loaded = false;
    banner.paid = false;
    // Numbers come from one counter for all banners, so a banner destroyed and created again under
    // the same id gets a new one, and the answer meant for the old banner is ignored.
    const uint64_t fill = banner.fill = ++fills_;
    std::optional<ErrorInfo> error = NextLoadError(AdFormat::Banner);
    Later([adUnitId, fill, error](LocalMediationService& self) {
        auto it = self.banners_.find(adUnitId);
        if (it == self.banners_.end() || it->second.fill != fill) return;
        const AdListener& listener = self.Listener(AdFormat::Banner);
        if (error) {
            if (auto cb = listener.onAdLoadFailed) cb(adUnitId, *error);
            return;
        }
        it->second.loaded = true;
        if (auto cb = listener.onAdLoaded) cb(adUnitId, self.Info(AdFormat::Banner, adUnitId));
        // Looks the banner up again by id, because onAdLoaded may have destroyed or recreated it.
        // If the banner is not shown yet, nothing is paid here and ShowBanner brings the payment.
        self.PayBanner(adUnitId, fill);
    });
}

void LocalMediationService::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    Record(fmt::format("SetBannerBackgroundColor {} {} {} {} {}", adUnitId, color.r, color.g, color.b, color.a));
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.background = color;
}

void LocalMediationService::SetBannerWidth(const std::string& adUnitId, float width) {
    Record(fmt::format("SetBannerWidth {} {}", adUnitId, width));
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.width = width;
}

void LocalMediationService::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner " + adUnitId);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        engine::Debug::LogWarning("Mediation: ShowBanner for " + adUnitId + ", which has no banner.");
        return;
    }
    // Showing a banner that is already up brings no new impression.
    if (it->second.shown) return;
    it->second.shown = true;
    Present("banner shown at the " + std::string(it->second.position == BannerPosition::TopCenter ? "top" : "bottom"));
    // The banner may still be loading. This step then pays nothing, and the load's own call to
    // PayBanner does it.
    const uint64_t fill = it->second.fill;
    Later([adUnitId, fill](LocalMediationService& self) { self.PayBanner(adUnitId, fill); });
}

void LocalMediationService::HideBanner(const std::string& adUnitId) {
    Record("HideBanner " + adUnitId);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.shown) return;
    it->second.shown = false;
    Present("banner hidden");
}

void LocalMediationService::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner " + adUnitId);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    if (it->second.shown) Present("banner hidden");
    banners_.erase(it);
}

// Places the banner in the middle across the screen, with y counted from the bottom edge. On a
// 1080 by 1920 screen a 320 wide banner gets x = (1080 - 320) * 0.5 = 380 and height 50, so y is
// 1870 at the top and 0 at the bottom. An unknown id gives a default rectangle.
engine::Rect LocalMediationService::GetBannerLayout(const std::string& adUnitId) {
    Record("GetBannerLayout " + adUnitId);
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return {};
    const auto& facts = engine::Device::Facts();
    const float width = it->second.width;
    const float height = GetAdaptiveBannerHeight(width);
    const float x = (static_cast<float>(facts.screenWidth) - width) * 0.5f;
    const float y = it->second.position == BannerPosition::TopCenter ? static_cast<float>(facts.screenHeight) - height : 0.0f;
    return {x, y, width, height};
}

// The step is at exactly 728: a width of 727 gives 50, and 728 gives 90.
float LocalMediationService::GetAdaptiveBannerHeight(float width) { return width >= 728.0f ? 90.0f : 50.0f; }

// Gives each loaded banner a new fill, which can be paid again. A hidden one is paid when it is
// next shown.
void LocalMediationService::RefreshBanners() {
    for (auto& [adUnitId, banner] : banners_) {
        // A banner still loading must keep its fill number, or its pending load answer would be
        // taken for an old one and dropped.
        if (!banner.loaded) continue;
        banner.paid = false;
        const uint64_t fill = banner.fill = ++fills_;
        // The id is copied into the step, since the map entry may be gone by the time it runs.
        Later([adUnitId = adUnitId, fill](LocalMediationService& self) { self.PayBanner(adUnitId, fill); });
    }
}

bool LocalMediationService::IsBannerShown(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.shown;
}

// A banner's impression is paid once per fill, when it is both loaded and shown.
void LocalMediationService::PayBanner(const std::string& adUnitId, uint64_t fill) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || it->second.fill != fill) return;
    Banner& banner = it->second;
    if (!banner.loaded || !banner.shown || banner.paid) return;
    // Marked before the callback, and the entry is not used after it, because the listener may
    // destroy the banner.
    banner.paid = true;
    PayImpression(AdFormat::Banner, adUnitId);
}

void LocalMediationService::PayImpression(AdFormat format, const std::string& adUnitId) {
    const double revenue = Revenue(format);
    // Goes into the record whether or not a listener is set.
    revenues_.push_back({format, adUnitId, options_.networkName, revenue});
    if (auto cb = Listener(format).onAdRevenuePaid) cb(adUnitId, Info(format, adUnitId, revenue));
}

// Full-screen ads.

void LocalMediationService::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial " + adUnitId);
    Load(AdFormat::Interstitial, adUnitId);
}

bool LocalMediationService::IsInterstitialReady(const std::string& adUnitId) {
    Record("IsInterstitialReady " + adUnitId);
    return IsReady(AdFormat::Interstitial, adUnitId);
}

void LocalMediationService::ShowInterstitial(const std::string& adUnitId) {
    Record("ShowInterstitial " + adUnitId);
    Show(AdFormat::Interstitial, adUnitId);
}

void LocalMediationService::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd " + adUnitId);
    Load(AdFormat::Rewarded, adUnitId);
}

bool LocalMediationService::IsRewardedAdReady(const std::string& adUnitId) {
    Record("IsRewardedAdReady " + adUnitId);
    return IsReady(AdFormat::Rewarded, adUnitId);
}

void LocalMediationService::ShowRewardedAd(const std::string& adUnitId) {
    Record("ShowRewardedAd " + adUnitId);
    Show(AdFormat::Rewarded, adUnitId);
}

// A load while one is under way, ready or on screen adds nothing.
void LocalMediationService::Load(AdFormat format, const std::string& adUnitId) {
    UnitState& state = units_[{format, adUnitId}];
    if (state != UnitState::Idle) return;
    state = UnitState::Loading;
    std::optional<ErrorInfo> error = NextLoadError(format);
    Later([format, adUnitId, error](LocalMediationService& self) {
        // Looked up again by key, so the step keeps no reference into the map between frames.
        UnitState& now = self.units_[{format, adUnitId}];
        if (now != UnitState::Loading) return;
        const AdListener& listener = self.Listener(format);
        if (error) {
            // Back to Idle before the callback, so a listener can retry from inside
            // onAdLoadFailed; while the unit is Loading, Load would ignore the request.
            now = UnitState::Idle;
            if (auto cb = listener.onAdLoadFailed) cb(adUnitId, *error);
            return;
        }
        // Ready before the callback, so the listener can show the ad straight from onAdLoaded.
        now = UnitState::Ready;
        if (auto cb = listener.onAdLoaded) cb(adUnitId, self.Info(format, adUnitId));
    });
}

bool LocalMediationService::IsReady(AdFormat format, const std::string& adUnitId) {
    // Uses find so that asking about an unknown unit does not add an entry for it.
    auto it = units_.find({format, adUnitId});
    return initialized_ && it != units_.end() && it->second == UnitState::Ready;
}

void LocalMediationService::Show(AdFormat format, const std::string& adUnitId) {
    // Interstitials and rewarded videos share one overlay. A show requested while another ad is up
    // fails as not ready, but its own unit stays Ready and can be shown later.
    if (!IsReady(format, adUnitId) || overlay_) {
        Later([format, adUnitId](LocalMediationService& self) {
            if (auto cb = self.Listener(format).onAdDisplayFailed)
                cb(adUnitId, ErrorInfo{ErrorInfo::kNotReady, "The ad is not ready.", 0}, self.Info(format, adUnitId));
        });
        return;
    }
    // Holds off new loads of this unit until End sets it back to Idle.
    units_[{format, adUnitId}] = UnitState::Showing;
    overlay_ = Overlay{format, adUnitId, false, false};
    overlayScript_.reset();
    auto& script = scriptedShows_[Index(format)];
    // With ClosedEarly and Watched queued, the first show closes early, the second is watched, and
    // the third waits for an answer. A scripted show counts as answered from the start, so Answer
    // refuses it.
    if (!script.empty()) {
        overlayScript_ = script.front();
        script.pop_front();
        overlay_->answered = true;
    }
    // Identifies this show to its deferred steps, so one left over from an earlier show cannot end
    // this one.
    const uint64_t showId = ++showId_;
    Present(fmt::format("{} on screen; answer with ad watch, ad close or ad fail", AdFormatWord(format)));
    Later([showId](LocalMediationService& self) { self.Display(showId); });
}

// Takes the ad from opening to playing. The listener hears of the display first and of the revenue
// second, and only then can the ad end. A failure chosen before this point skips both, so that ad
// is never paid.
void LocalMediationService::Display(uint64_t showId) {
    if (showId != showId_ || !overlay_) return;
    const AdFormat format = overlay_->format;
    const std::string adUnitId = overlay_->adUnitId;
    // Answered before it was displayed: a failure replaces the display.
    if (overlayScript_ == ShowOutcome::DisplayFailed) {
        End(showId, ShowOutcome::DisplayFailed);
        return;
    }
    // Set before onAdDisplayed, so an Answer given inside that callback schedules the end itself
    // instead of leaving it in overlayScript_.
    overlay_->displayed = true;
    if (auto cb = Listener(format).onAdDisplayed) cb(adUnitId, Info(format, adUnitId));
    PayImpression(format, adUnitId);
    // The callbacks above run game code, so the show is checked again before it is carried on.
    if (showId != showId_ || !overlay_) return;
    if (overlayScript_) {
        End(showId, *overlayScript_);
        return;
    }
    // Without this option, an unanswered ad stays on screen until Answer is called.
    if (options_.completeUnanswered) {
        const double length = format == AdFormat::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
        Later(
            [showId](LocalMediationService& self) {
                // An answer given just before the time runs out has its own End pending; the check
                // on answered keeps Watched from overtaking it.
                if (showId == self.showId_ && self.overlay_ && !self.overlay_->answered) self.End(showId, ShowOutcome::Watched);
            },
            length);
    }
}

// Accepts the first answer for the ad on screen and returns false if there is none or it already
// has one. An answer to an ad still opening is kept for Display to act on; one to a playing ad
// ends it on a later frame.
bool LocalMediationService::Answer(ShowOutcome outcome) {
    Record(std::string("Answer ") + OutcomeName(outcome));
    if (!overlay_ || overlay_->answered) return false;
    overlay_->answered = true;
    const uint64_t showId = showId_;
    if (!overlay_->displayed) {
        // Display comes first; the answer follows it.
        overlayScript_ = outcome;
        return true;
    }
    Later([showId, outcome](LocalMediationService& self) { self.End(showId, outcome); });
    return true;
}

// Closes the overlay and reports the outcome. A watched rewarded video gives its reward before
// onAdHidden, an ad closed early gives only onAdHidden, and a failed display gives
// onAdDisplayFailed without onAdHidden.
void LocalMediationService::End(uint64_t showId, ShowOutcome outcome) {
    if (showId != showId_ || !overlay_) return;
    const AdFormat format = overlay_->format;
    // A copy, because the overlay that owns the id is cleared next.
    const std::string adUnitId = overlay_->adUnitId;
    // The overlay and the unit are freed before any callback, so a listener can load the next ad,
    // or show another ready one, from inside it.
    overlay_.reset();
    overlayScript_.reset();
    units_[{format, adUnitId}] = UnitState::Idle;  // the ad is used up
    Present(fmt::format("{} {}", AdFormatWord(format), ShowOutcomeWord(outcome)));
    const AdListener& listener = Listener(format);
    const AdInfo info = Info(format, adUnitId);
    switch (outcome) {
        case ShowOutcome::DisplayFailed:
            if (auto cb = listener.onAdDisplayFailed)
                cb(adUnitId, ErrorInfo{ErrorInfo::kDisplayFailed, "The ad failed to display.", -1}, info);
            return;
        case ShowOutcome::Watched:
            if (format == AdFormat::Rewarded)
                if (auto cb = listener.onAdReceivedReward) cb(adUnitId, AdReward{"reward", 1}, info);
            break;
        case ShowOutcome::ClosedEarly: break;
    }
    if (auto cb = Listener(format).onAdHidden) cb(adUnitId, info);
}

bool LocalMediationService::Click() {
    Record("Click");
    // A playing full-screen ad takes the click ahead of the banners. One still opening does not,
    // so the click can go to a banner.
    if (overlay_ && overlay_->displayed) {
        if (auto cb = Listener(overlay_->format).onAdClicked) cb(overlay_->adUnitId, Info(overlay_->format, overlay_->adUnitId));
        return true;
    }
    for (const auto& [adUnitId, banner] : banners_) {
        // The first banner in map order that is both shown and loaded takes the click, and the
        // others get none.
        if (!banner.shown || !banner.loaded) continue;
        if (auto cb = Listener(AdFormat::Banner).onAdClicked) cb(adUnitId, Info(AdFormat::Banner, adUnitId));
        return true;
    }
    return false;
}

// Describes the current state without adding to the record: the full-screen ad first, then a line
// for each banner shown, marked as loading until its load has succeeded.
std::vector<std::string> LocalMediationService::Presentation() const {
    std::vector<std::string> lines;
    if (overlay_)
        lines.push_back(fmt::format("ad on screen: {} ({}); answer with ad watch, ad close or ad fail",
                                    AdFormatWord(overlay_->format), overlay_->displayed ? "playing" : "opening"));
    for (const auto& [adUnitId, banner] : banners_)
        if (banner.shown)
            lines.push_back(fmt::format("ad banner at the {}{}", banner.position == BannerPosition::TopCenter ? "top" : "bottom",
                                        banner.loaded ? "" : " (loading)"));
    return lines;
}

}  // namespace sdk::mediation
