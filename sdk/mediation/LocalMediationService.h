#pragma once
// The ad-mediation vendor, run locally. Loads answer on the next frame (filled unless a test scripts
// failures); an ad shown goes on screen as an overlay, is displayed (and its impression paid) on the
// next frame, and stays until it is answered: watched to the end, closed early, or failed to display.
// Tests script the answers of the next shows, the console answers with `ad watch|close|fail`, and with
// completeUnanswered an ad nobody answers ends by itself after its length, watched. Every call is
// recorded in order, every paid impression is kept as a revenue record, and what the player sees
// (overlay, banner) is told to the presenter as it happens. Callbacks run on the main thread.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/mediation/ErrorInfo.h"
#include "sdk/mediation/MediationService.h"
#include "sdk/mediation/ShowOutcome.h"

namespace sdk::mediation {

class LocalMediationService : public MediationService, public std::enable_shared_from_this<LocalMediationService> {
public:
    struct Options {
        bool tablet = false;
        double interstitialSeconds = 5.0;  // length of an ad on screen, real time
        double rewardedSeconds = 15.0;
        bool completeUnanswered = false;
        std::string networkName = "LocalNetwork";
        double bannerRevenue = 0.0005;  // US dollars per paid impression
        double interstitialRevenue = 0.01;
        double rewardedRevenue = 0.02;
    };

    struct RevenueRecord {
        AdFormat format;
        std::string adUnitId;
        std::string networkName;
        double revenue = 0.0;
    };

    // The full-screen ad on screen.
    struct Overlay {
        AdFormat format;
        std::string adUnitId;
        bool displayed = false;
        bool answered = false;
    };

    LocalMediationService();
    explicit LocalMediationService(Options options);

    // Scripting. The next `count` loads of the format fail with the code.
    void FailNextLoads(AdFormat format, int count, int32_t errorCode = ErrorInfo::kNoFill);
    // The next shows of the format end so, one outcome each, right after they are displayed (a
    // DisplayFailed one instead of the display).
    void ScriptShows(AdFormat format, std::vector<ShowOutcome> outcomes);
    // Answers the ad on screen; its callbacks follow on the next frame. False when no ad is on screen
    // or it has been answered already.
    bool Answer(ShowOutcome outcome);
    // A tap on the ad on screen, else on the shown banner; false when there is nothing to tap.
    bool Click();
    // A fresh fill of every loaded banner; a shown one pays a new impression.
    void RefreshBanners();
    // Receives one line for each thing the player sees happen ("ad: ...").
    void SetPresenter(std::function<void(const std::string&)> presenter) { presenter_ = std::move(presenter); }

    // The record.
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<RevenueRecord>& Revenues() const { return revenues_; }
    const std::optional<Overlay>& OnScreen() const { return overlay_; }
    // What is on screen now, one line each: the overlay and a shown banner.
    std::vector<std::string> Presentation() const;
    const std::string& SdkKey() const { return sdkKey_; }
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    std::optional<bool> DoNotSell() const { return doNotSell_; }
    bool IsBannerShown(const std::string& adUnitId) const;

    void SetSdkKey(const std::string& sdkKey) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetSdkInitializedListener(std::function<void()> listener) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(AdFormat format, AdListener listener) override;
    bool IsTablet() const override { return options_.tablet; }
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    engine::Rect GetBannerLayout(const std::string& adUnitId) override;
    float GetAdaptiveBannerHeight(float width) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        float width = 0.0f;
        engine::Color background;
        bool loaded = false;
        bool shown = false;
        bool paid = false;  // the current fill's impression
        uint64_t fill = 0;  // counts loads, so a stale answer is ignored
    };
    struct LoadFailures {
        int count = 0;
        int32_t errorCode = ErrorInfo::kNoFill;
    };

    void Record(std::string call) { calls_.push_back(std::move(call)); }
    void Present(const std::string& line) const;
    const AdListener& Listener(AdFormat format) const { return listeners_[static_cast<size_t>(format)]; }
    AdInfo Info(AdFormat format, const std::string& adUnitId, double revenue = 0.0) const;
    double Revenue(AdFormat format) const;
    // The error of a load made now, or none when it will fill.
    std::optional<ErrorInfo> NextLoadError(AdFormat format);

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId);
    void Display(uint64_t showId);
    void End(uint64_t showId, ShowOutcome outcome);
    void PayBanner(const std::string& adUnitId, uint64_t fill);
    void PayImpression(AdFormat format, const std::string& adUnitId);

    // Runs the action on the main thread on the next frame (or after real seconds), skipped when the
    // service is gone by then.
    template <class F>
    void Later(F action, double realSeconds = 0.0);

    Options options_;
    std::string sdkKey_;
    std::optional<bool> hasUserConsent_;
    std::optional<bool> doNotSell_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::function<void()> initializedListener_;
    std::array<AdListener, 3> listeners_;
    std::array<LoadFailures, 3> loadFailures_;
    std::array<std::deque<ShowOutcome>, 3> scriptedShows_;

    std::map<std::pair<AdFormat, std::string>, UnitState> units_;
    std::map<std::string, Banner> banners_;
    std::optional<Overlay> overlay_;
    std::optional<ShowOutcome> overlayScript_;
    uint64_t showId_ = 0;
    uint64_t fills_ = 0;

    std::vector<std::string> calls_;
    std::vector<RevenueRecord> revenues_;
    std::function<void(const std::string&)> presenter_;
};

}  // namespace sdk::mediation
