/*
 * Checks when the ad facade lets an interstitial through, and that the caller's continuation runs
 * once whether or not an ad appears. Each test sets limits and switches in DataModel, moves the
 * time of the last interstitial back, asks through the facade and then plays the back-end's part
 * by closing or failing the ad. The back-end is a scripted double, so its ready flag has to be
 * raised before each show. Start must come before a request that is expected to show, and `runs`
 * is reset by hand between table rows.
 */
#include <gtest/gtest.h>

#include "services/ads/AdsFixture.h"

using namespace ads_test;

namespace {

class Interstitial : public AdsTest {
protected:
    // Asks for an interstitial; returns how often its continuation ran so far through `runs`.
    void Ask(bool inLevel, bool isMission = false, bool fromButton = false) {
        // Counting instead of setting a flag lets a test tell a second run from the first.
        AdManager::ShowIntersititial(inLevel, [this] { ++runs; }, isMission, fromButton);
    }
    int runs = 0;
};

TEST_F(Interstitial, PacingFollowsTheLevelGateAndTheSectionAndMissionIntervals) {
    // Defaults: ads from level 0 on (AdsStartsFrom -1), the second section from level 9 (10 - 1),
    // 30 s and 20 s between interstitials, 15 s in operation levels.
    struct Case {
        const char* what;
        int32_t level;
        double secondsAgo;
        bool isMission;
        int32_t adsStartsFrom;
        bool shows;
        float adsTime;  // the interval the request wrote
    };
    // A row shows only if the level is above adsStartsFrom and the interval has passed. Level 8
    // gives 30 s, so 25 s is too early; level 9 gives 20 s, so 25 s is enough. The mission rows
    // are judged by 15 s although the request still writes 30.
    const Case cases[] = {
        {"first section, 25 s of 30", 8, 25, false, -1, false, 30},
        {"second section, 25 s of 20", 9, 25, false, -1, true, 20},
        {"second section, exactly 20 s", 9, 20, false, -1, true, 20},
        {"mission, 14 s of 15", 3, 14, true, -1, false, 30},
        {"mission, 16 s of 15", 3, 16, true, -1, true, 30},
        {"level 0 with ads from -1", 0, 31, false, -1, true, 30},
        {"level 0 is not above 0", 0, 100, false, 0, false, 30},
        {"level 5 is not above 5", 5, 100, false, 5, false, 30},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataModel::CurrentLevel().SetValue(c.level);
        DataModel::AdsStartsFrom().SetValue(c.adsStartsFrom);
        // -1 is no interval in the table, so a value left by the row before cannot pass for one
        // written by this request.
        DataModel::AdsTime().SetValue(-1);
        LastInterstitialSecondsAgo(c.secondsAgo);
        backEnd->interstitialReady = true;
        backEnd->calls.clear();
        runs = 0;
        Ask(false, c.isMission);
        EXPECT_EQ(backEnd->InterstitialOnScreen(), c.shows);
        // True when the level itself keeps ads away, as with level 5 against 5. The interval is
        // not compared then, so adsTime has no effect in those two rows.
        const bool levelGate = !(c.level > c.adsStartsFrom);
        if (!levelGate) {
            EXPECT_EQ(DataModel::AdsTime().Value(), c.adsTime);
        }
        if (c.shows) {
            EXPECT_EQ(runs, 0);
            backEnd->CloseInterstitial();
        } else {
            EXPECT_TRUE(backEnd->calls.empty());  // not even a readiness check
        }
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(Interstitial, NoInterstitialComesWithinTheFirstIntervalOfARun) {
    DataModel::CurrentLevel().SetValue(3);
    Start();
    backEnd->interstitialReady = true;
    Ask(false);
    EXPECT_FALSE(backEnd->InterstitialOnScreen());
    // Level 3 is in the first section, so the interval is 30 s. Stepping exactly that far shows
    // that the limit itself is enough, as in the 20 s row above.
    world.StepSeconds(30.0);
    Ask(false);
    EXPECT_TRUE(backEnd->InterstitialOnScreen());
}

TEST_F(Interstitial, PlacementGatesRunTheContinuationAndLogOnlyThePlacementsThatMayShow) {
    struct Case {
        const char* what;
        bool inLevel;
        bool fromButton;
        int32_t inLevelAds;
        bool buttonSwitch;
        bool adActive;
        bool adDeactive;
        bool shows;
        const char* context;  // logged by the facade; "" for none
    };
    // Level 3 and 100 s since the last ad satisfy the pacing in each row, so only the switches
    // decide. Inside a level inLevelAds turns the result; at a level end with buttonSwitch on,
    // fromButton does.
    const Case cases[] = {
        {"in a level, in-level ads off", true, false, 0, false, true, false, false, ""},
        {"in a level, in-level ads on", true, false, 1, false, true, false, true, "in_level"},
        {"level end with the button switch, not a button", false, false, 0, true, true, false, false, ""},
        {"level end with the button switch, a button", false, true, 0, true, true, false, true, "next_level_button"},
        {"level end without the switch", false, false, 0, false, true, false, true, ""},
        {"developer switch off", false, false, 0, false, false, false, false, ""},
        {"build in the ad-off list", false, false, 0, false, true, true, false, ""},
    };
    DataModel::CurrentLevel().SetValue(3);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Analytics starts afresh for each row, or a row that logs nothing could still find the
        // context of the row before.
        zelta::testsupport::ForgetAnalytics();
        AmplitudeManager::InitSDK("k", "");
        DataModel::InLevelAds().SetValue(c.inLevelAds);
        DataModel::OnNextLevelButtonClickInterstitialAd().SetValue(c.buttonSwitch);
        DataModel::IsAdActive().SetValue(c.adActive);
        DataModel::IsAdDeactiveActive().SetValue(c.adDeactive);
        LastInterstitialSecondsAgo(100);
        backEnd->interstitialReady = true;
        runs = 0;
        Ask(c.inLevel, false, c.fromButton);
        EXPECT_EQ(backEnd->InterstitialOnScreen(), c.shows);
        EXPECT_EQ(LastAdContext(), c.context);
        // A shown ad still holds the continuation; closing it brings shown and refused rows to the
        // same count of one.
        if (c.shows) backEnd->CloseInterstitial();
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(Interstitial, TheContinuationRunsExactlyOnceOnEveryPath) {
    enum class Path { NoneReady, Closed, DisplayFailed, AnsweredTwice, ShowThrows, NotInitialised };
    struct Case {
        const char* what;
        Path path;
        int watchedCount;  // interstitials counted as shown
    };
    // A failed display still counts as 1 while a show that throws leaves 0, so the count does not
    // depend on the ad having been seen.
    const Case cases[] = {
        {"none ready", Path::NoneReady, 0},
        {"closed", Path::Closed, 1},
        {"failed to display", Path::DisplayFailed, 1},
        {"a back-end that answers twice", Path::AnsweredTwice, 1},
        {"a back-end whose show throws", Path::ShowThrows, 0},
        {"no Init yet", Path::NotInitialised, 0},
    };
    DataModel::CurrentLevel().SetValue(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last row must find the facade without Init although the earlier rows started it. The
        // factory returns what `backEnd` holds when it is called, so the new double has to be
        // assigned before Start.
        zelta::testsupport::ForgetAds();
        backEnd = std::make_shared<StartableMediation>();
        AdManager::SetMediationFactory([this](ZeltaSDK::MediationSetup) { return backEnd; });
        if (c.path != Path::NotInitialised) Start();
        DataModel::WatchedInterstatialCount().SetValue(0);
        LastInterstitialSecondsAgo(100);
        backEnd->interstitialReady = c.path != Path::NoneReady;
        backEnd->answersTwice = c.path == Path::AnsweredTwice;
        backEnd->throwsOnShow = c.path == Path::ShowThrows;
        runs = 0;
        Ask(false);
        switch (c.path) {
            case Path::NoneReady:
                // With nothing ready the request asks for a load, so that a later one can find an
                // ad.
                EXPECT_EQ(backEnd->Count("LoadIntersititial"), 1);
                break;
            case Path::Closed:
            case Path::AnsweredTwice:
                EXPECT_EQ(runs, 0);
                // Under AnsweredTwice this one close reports back twice; the shared check after
                // the switch proves that the second report is dropped.
                backEnd->CloseInterstitial();
                break;
            case Path::DisplayFailed:
                EXPECT_EQ(runs, 0);
                backEnd->FailInterstitialDisplay();
                break;
            case Path::ShowThrows:
                EXPECT_TRUE(world.logs().Contains("[AdManager] Interstitial show failed"));
                break;
            case Path::NotInitialised:
                EXPECT_TRUE(backEnd->calls.empty());
                break;
        }
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(DataModel::WatchedInterstatialCount().Value(), c.watchedCount);
    }
}

TEST_F(Interstitial, ARequestWhileOneIsOnScreenGoesOnAtOnceAndAnEmptyContinuationIsFine) {
    DataModel::CurrentLevel().SetValue(3);
    Start();
    LastInterstitialSecondsAgo(100);
    backEnd->interstitialReady = true;
    Ask(false);
    backEnd->interstitialReady = true;  // even a back-end that says it has another one
    Ask(false);
    // The one run belongs to the second request; the first still waits for its ad to close.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(backEnd->Count("ShowIntersititial"), 1);
    backEnd->CloseInterstitial();
    EXPECT_EQ(runs, 2);

    // The next one may come once its interval has passed.
    LastInterstitialSecondsAgo(100);
    AdManager::ShowIntersititial(false, nullptr, false, false);
    EXPECT_TRUE(backEnd->InterstitialOnScreen());
    backEnd->CloseInterstitial();
    // The two are the first ad and the one without a continuation. The request turned away in
    // between added nothing.
    EXPECT_EQ(DataModel::WatchedInterstatialCount().Value(), 2);
}

TEST_F(Interstitial, AfterAFeaturesEndOnlyWithTheRemoteSwitchAndWithTheFeaturesContext) {
    DataModel::CurrentLevel().SetValue(3);
    Start();
    LastInterstitialSecondsAgo(100);
    backEnd->interstitialReady = true;
    // The remote switch is still off here, so the request only continues and logs no context.
    AdManager::ShowIntersititialAfterEndGame("after_island", [this] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(backEnd->InterstitialOnScreen());
    EXPECT_EQ(LastAdContext(), "");

    DataModel::IsAfterEndGameAdActive().SetValue(true);
    AdManager::ShowIntersititialAfterEndGame("after_island", [this] { ++runs; });
    EXPECT_EQ(LastAdContext(), "after_island");
    EXPECT_TRUE(backEnd->InterstitialOnScreen());
    backEnd->CloseInterstitial();
    EXPECT_EQ(runs, 2);
}

}  // namespace
