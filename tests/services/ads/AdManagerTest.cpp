#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/ProcessState.h"
#include "services/ads/AdsFixture.h"

using namespace ads_test;

namespace {

using Calls = std::vector<std::string>;

TEST_F(AdsTest, InitMakesOneDeferredBackEndWithTheUnitsAndTheLoadHandlersAndASecondInitOnlyWarns) {
    Start();
    EXPECT_TRUE(AdManager::isInitialized());
    EXPECT_EQ(AdManager::mediation(), backEnd.get());
    EXPECT_EQ(setup.applovinKey, "sdk-key");
    EXPECT_EQ(setup.banner_unit_id, "banner-1");
    EXPECT_EQ(setup.intersititial_unit_id, "inter-1");
    EXPECT_EQ(setup.rewarded_unit_id, "rv-1");
    EXPECT_TRUE(setup.deferInit);
    ASSERT_TRUE(setup.intersititialFailCallback && setup.rewardedFailCallback);
    // The rewarded handler runs alone first, so handlers attached to the wrong format would show
    // at once: its counter would still be 0.
    setup.rewardedFailCallback(1);
    EXPECT_EQ(AdManager::rewarded_retryAttempt(), 1);
    setup.intersititialFailCallback(1);
    EXPECT_EQ(AdManager::intersititial_retryAttempt(), 1);

    AdManager::Init("other", "b", "i", "r");
    // The factory counts its calls, so 1 means that the second Init did not even ask for another
    // back-end.
    EXPECT_EQ(backEndsMade, 1);
    EXPECT_EQ(world.logs().Count("[AdManager] Init called twice — skipping."), 1u);
}

TEST_F(AdsTest, WithoutABackEndInitSaysSoAndEveryRequestIsAnsweredWithoutAnAd) {
    AdManager::SetMediationFactory(nullptr);
    Start();
    EXPECT_TRUE(world.logs().Contains("[AdManager] No ad-mediation back-end is installed"));
    DataModel::CurrentLevel().SetValue(3);
    LastInterstitialSecondsAgo(100);
    int runs = 0;
    // The game continues from this callback, so it must run once even though no ad can be shown.
    AdManager::ShowIntersititial(false, [&] { ++runs; }, false, false);
    std::vector<RewardedResponse> answers;
    AdManager::ShowRewarded([&](RewardedResponse r) { answers.push_back(r); }, 1);
    AdManager::ShowBanner();
    // Three failures in a row are the point at which a reload is requested; here there is no
    // back-end to take the request, and the facade has to get through it.
    AdManager::OnIntersititialFailCallback(1);
    AdManager::OnIntersititialFailCallback(1);
    AdManager::OnIntersititialFailCallback(1);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isRewardedCompleted);
}

TEST_F(AdsTest, TheSdkStartsOnlyOnABackEndThatWaitsForItAndTheDebuggerOnlyOnceItIsReady) {
    Start();
    AdManager::StartSdkInit();
    EXPECT_EQ(backEnd->calls, Calls{"StartInit"});

    AdManager::ShowMediationDebugger();
    EXPECT_TRUE(world.logs().Contains("[AdManager] ShowMediationDebugger called but SDK not initialized yet."));
    // The scripted StartInit only records its call, so the test has to report the SDK as ready
    // itself.
    AdManager::OnSdkInitialized();
    EXPECT_TRUE(AdManager::isSdkReady());
    EXPECT_TRUE(world.logs().Contains("[AdManager] AppLovin SDK initialized successfully."));
    AdManager::ShowMediationDebugger();
    EXPECT_EQ(vendor->Calls(), Calls{"ShowMediationDebugger"});

    // Without the reset the following Start would be skipped as a second Init and the old back-end
    // would stay in use.
    engine::testing::ResetProcessState();
    // This back-end does not implement IMediationStarter, so the facade finds nothing to start and
    // warns.
    auto plain = std::make_shared<ScriptedMediation>();
    AdManager::SetMediationFactory([plain](ZeltaSDK::MediationSetup) { return plain; });
    Start();
    AdManager::StartSdkInit();
    EXPECT_TRUE(world.logs().Contains("[AdManager] StartSdkInit called but mediation is not MediationApplovinMAX."));
}

TEST_F(AdsTest, TheBannerShowsFromTheFirstWonLevelOrFromTheStartWithTheSwitchAndNeverWithAdsOff) {
    struct Case {
        const char* what;
        int32_t level;
        bool atBeginning;
        bool adActive;
        bool adDeactive;
        bool shows;
    };
    // At level 0 only the switch brings the banner; from level 1 it shows without it. The last two
    // rows have level and switch both in favour and still show nothing, so either ad-off setting
    // overrides them.
    const Case cases[] = {
        {"level 0", 0, false, true, false, false},
        {"level 0 with the switch", 0, true, true, false, true},
        {"level 1", 1, false, true, false, true},
        {"developer switch off", 1, true, false, false, false},
        {"build in the ad-off list", 1, true, true, true, false},
    };
    AdManager::ShowBanner();  // before Init: nothing to show it on
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataModel::CurrentLevel().SetValue(c.level);
        DataModel::ShowBannerAtBeggining().SetValue(c.atBeginning);
        DataModel::IsAdActive().SetValue(c.adActive);
        DataModel::IsAdDeactiveActive().SetValue(c.adDeactive);
        // All rows share one back-end, so the record of the previous row has to go before the
        // call.
        backEnd->calls.clear();
        AdManager::ShowBanner();
        EXPECT_EQ(backEnd->calls, c.shows ? Calls{"ShowBanner"} : Calls{});
    }
    backEnd->calls.clear();
    AdManager::HideBanner();  // hiding needs no switch
    EXPECT_EQ(backEnd->calls, Calls{"HideBanner"});
}

TEST_F(AdsTest, EveryThirdLoadFailureInARowAsksForOneMoreLoadOfThatFormat) {
    struct Case {
        const char* what;
        std::vector<int32_t> results;
        int reloads;
        int32_t countAfter;
    };
    // Result 1 is a failed load, 0 a successful one that resets the count, and other values are
    // ignored. In the last row the count goes 1, 2, stays 2 at the 7, then reaches 3, which asks
    // for one load and returns it to 0. In the third row the 0 breaks the run, so the count ends
    // at 2 without a reload.
    const Case cases[] = {
        {"three failures", {1, 1, 1}, 1, 0},
        {"two failures", {1, 1}, 0, 2},
        {"a load between", {1, 1, 0, 1, 1}, 0, 2},
        {"six failures", {1, 1, 1, 1, 1, 1}, 2, 0},
        {"an unknown result changes nothing", {1, 1, 7, 1}, 1, 0},
    };
    Start();
    for (bool rewarded : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(rewarded ? "rewarded: " : "interstitial: ") + c.what);
            // A row such as two failures leaves its count at 2, so both counters are set back to 0
            // before the next row, and the calls are cleared after that.
            AdManager::OnIntersititialFailCallback(0);
            AdManager::OnRewardedFailCallback(0);
            backEnd->calls.clear();
            for (int32_t r : c.results) {
                if (rewarded) AdManager::OnRewardedFailCallback(r);
                else AdManager::OnIntersititialFailCallback(r);
            }
            const std::string load = rewarded ? "LoadRewarded" : "LoadIntersititial";
            EXPECT_EQ(backEnd->Count(load), c.reloads);
            EXPECT_EQ(static_cast<int>(backEnd->calls.size()), c.reloads);  // the other format untouched
            EXPECT_EQ(rewarded ? AdManager::rewarded_retryAttempt() : AdManager::intersititial_retryAttempt(), c.countAfter);
        }
    }
}

TEST_F(AdsTest, RevokedConsentReachesTheSdkHidesTheBannerAndReloadsAfterTheirDelays) {
    for (bool adsOff : {false, true}) {
        SCOPED_TRACE(adsOff ? "ads off" : "ads on");
        engine::testing::ResetProcessState();
        vendor = std::make_shared<sdk::mediation::LocalMediationService>();
        sdk::mediation::MediationService::SetInstance(vendor);
        // The old back-end still holds the calls of the previous round. The factory below reads
        // the member when it is called, so Start gets the new object.
        backEnd = std::make_shared<StartableMediation>();
        AdManager::SetMediationFactory([this](ZeltaSDK::MediationSetup) { return backEnd; });
        DataModel::IsAdActive().SetValue(!adsOff);
        Start();

        // The facade is reached through the event bus here, which also proves that Init subscribed
        // it to this event.
        Zelta::Events::ZeltaBus::Publish("adevents.revoke_ad_consent");
        EXPECT_EQ(vendor->HasUserConsent(), std::optional<bool>(false));
        EXPECT_EQ(backEnd->calls, Calls{"HideBanner"});
        // Nothing new may happen up to 0.7 seconds; by 0.8 the full-screen formats are reloaded,
        // and by 2.05 the banner. The steps on each side of a delay pin it down without depending
        // on the exact frame.
        world.StepSeconds(0.7);
        EXPECT_EQ(backEnd->calls.size(), 1u);
        world.StepSeconds(0.1);
        // With ads off the interstitial is not reloaded, while the rewarded ad is, since the
        // player asks for that one.
        const Calls afterShort = adsOff ? Calls{"HideBanner", "LoadRewarded"}
                                        : Calls{"HideBanner", "LoadIntersititial", "LoadRewarded"};
        EXPECT_EQ(backEnd->calls, afterShort);
        world.StepSeconds(1.25);
        Calls afterLong = afterShort;
        afterLong.push_back("LoadBanner");
        // With ads off the banner is still loaded but not shown.
        if (!adsOff) afterLong.push_back("ShowBanner");
        EXPECT_EQ(backEnd->calls, afterLong);
    }
}

TEST_F(AdsTest, ARevocationWithoutABackEndWarnsAndStillWithdrawsConsent) {
    AdManager::SetMediationFactory(nullptr);
    Start();
    // The handler is called directly. The missing back-end must not keep the refusal from reaching
    // the vendor SDK, so consent is checked along with the warning.
    AdManager::OnRevokeAdConsent();
    EXPECT_EQ(vendor->HasUserConsent(), std::optional<bool>(false));
    EXPECT_TRUE(world.logs().Contains("Ad init/load error: the ad facade has no mediation back-end"));
}

}  // namespace
