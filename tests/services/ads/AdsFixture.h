/*
 * Gives the ad tests a back-end that shows nothing and leaves the end of each ad to the test.
 * Start initialises the facade, the factory hands it the back-end, and a show request stores the
 * facade's callback; the test then closes the ad or lets its display fail, which sends the answer
 * back through that callback. Readiness is set by the test and used up by a show, so each further
 * ad has to be made ready again.
 */
#pragma once
// The ad facade over a scripted back-end. The back-end keeps the IMediation contract (readiness,
// one answer per show, the interval restart at close) unless a test makes it misbehave, and records
// every call. The vendor SDK is the local stand-in, so consent and the debugger can be read there.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/mediation/LocalMediationService.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/IMediation.h"
#include "services/ads/IMediationStarter.h"
#include "support/ProcessReset.h"

namespace ads_test {

using ZeltaSDK::AdManager;
using ZeltaSDK::DataModel;
using ZeltaSDK::RewardedResponse;

class ScriptedMediation : public ZeltaSDK::IMediation {
public:
    std::vector<std::string> calls;
    bool interstitialReady = false;
    bool rewardedReady = false;
    // Faults a back-end could have: every answer given twice, a show that throws.
    bool answersTwice = false;
    bool throwsOnShow = false;

    void LoadBanner() override { calls.push_back("LoadBanner"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    // Queries are recorded too, so a test that compares the complete list of calls must also
    // expect the readiness checks.
    bool IsIntersititialReady() override {
        calls.push_back("IsIntersititialReady");
        return interstitialReady;
    }
    void LoadIntersititial() override { calls.push_back("LoadIntersititial"); }
    void ShowIntersititial(std::function<void()> callback) override {
        calls.push_back("ShowIntersititial");
        // The throw comes before any state changes: the ad stays ready and no callback is kept, so
        // nothing counts as on screen.
        if (throwsOnShow) throw std::runtime_error("the SDK refused the show");
        interstitialReady = false;
        pendingInterstitial = std::move(callback);
    }
    bool IsRewardedReady() override {
        calls.push_back("IsRewardedReady");
        return rewardedReady;
    }
    void LoadRewarded() override { calls.push_back("LoadRewarded"); }
    void ShowRewarded(std::function<void(RewardedResponse)> callback) override {
        calls.push_back("ShowRewarded");
        if (throwsOnShow) throw std::runtime_error("the SDK refused the show");
        rewardedReady = false;
        pendingRewarded = std::move(callback);
    }

    // A stored callback is what counts as an ad on screen, so a show with an empty callback would
    // not be noticed here.
    bool InterstitialOnScreen() const { return static_cast<bool>(pendingInterstitial); }
    bool RewardedOnScreen() const { return static_cast<bool>(pendingRewarded); }

    // How the ad on screen ends.
    void CloseInterstitial() {
        auto callback = Take(pendingInterstitial);
        // The interval restarts before the answer, so code running in the callback already sees
        // the new time.
        AdManager::SetLastInterstitial(engine::DateTime::Now());
        Answer(callback);
    }
    // An ad that was never displayed leaves the interval as it was.
    void FailInterstitialDisplay() { Answer(Take(pendingInterstitial)); }
    void CloseRewarded(bool earned) {
        auto callback = Take(pendingRewarded);
        // Closing early earns nothing and does not restart the interval; only a completed rewarded
        // ad does.
        if (earned) AdManager::SetLastInterstitial(engine::DateTime::Now());
        Answer(callback, RewardedResponse{earned, -1});
    }
    void FailRewardedDisplay() { Answer(Take(pendingRewarded), RewardedResponse{false, -1}); }

    // Counts exact names, so "LoadBanner" and "ShowBanner" are kept apart.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

private:
    template <class F>
    static F Take(F& pending) {
        // A moved-from std::function may still hold something, so it is cleared explicitly. It is
        // emptied before the answer is given, so a callback that shows the next ad can store its
        // own callback without losing it.
        F taken = std::move(pending);
        pending = nullptr;
        return taken;
    }
    template <class F, class... A>
    void Answer(const F& callback, A... args) {
        // With no ad pending there is nobody to answer, and closing sends nothing.
        if (!callback) return;
        callback(args...);
        if (answersTwice) callback(args...);
    }

    std::function<void()> pendingInterstitial;
    std::function<void(RewardedResponse)> pendingRewarded;
};

// A back-end whose SDK waits for StartSdkInit.
class StartableMediation : public ScriptedMediation, public ZeltaSDK::IMediationStarter {
public:
    // Only the call is recorded; a test that needs a ready SDK calls OnSdkInitialized itself.
    void StartInit() override { calls.push_back("StartInit"); }
};

class AdsTest : public services_test::ServicesTest {
protected:
    AdsTest() {
        vendor = std::make_shared<sdk::mediation::LocalMediationService>();
        sdk::mediation::MediationService::SetInstance(vendor);
        AmplitudeManager::InitSDK("k", "");
        // The factory keeps a copy of the set-up, through which tests can call the load handlers,
        // and returns whatever backEnd points to at that moment, so a test may replace it before
        // Start.
        AdManager::SetMediationFactory([this](ZeltaSDK::MediationSetup s) -> std::shared_ptr<ZeltaSDK::IMediation> {
            setup = s;
            ++backEndsMade;
            return backEnd;
        });
    }
    ~AdsTest() override {
        zelta::testsupport::ForgetAds();
        sdk::mediation::MediationService::SetInstance(nullptr);
    }

    void Start() { AdManager::Init("sdk-key", "banner-1", "inter-1", "rv-1"); }

    // Seconds since the last interstitial, as the pacing reads them.
    static void LastInterstitialSecondsAgo(double seconds) {
        // The sign is turned round: 100 puts the last interstitial 100 seconds before now.
        AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-seconds));
    }

    // With nothing stored the result is an empty text. A stored context has to contain the
    // "context" entry, because the result of Find is used without a check.
    std::string LastAdContext() const {
        auto stored = AmplitudeManager::StoredAdContext(AdTypeParam::Interstitial, false);
        return stored ? stored->Find("context")->Text() : "";
    }

    std::shared_ptr<StartableMediation> backEnd = std::make_shared<StartableMediation>();
    std::shared_ptr<sdk::mediation::LocalMediationService> vendor;
    ZeltaSDK::MediationSetup setup;
    int backEndsMade = 0;
};

}  // namespace ads_test
