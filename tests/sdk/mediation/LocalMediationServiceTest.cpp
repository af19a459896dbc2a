/*
 * Plays ads through the local mediation service and compares the callbacks it sends with the
 * expected sequence. Loads and shows only register a request; their callbacks come on later
 * frames, so the tests step the world between a call and its checks. An interstitial or rewarded
 * ad goes from loaded to on screen to used up, its ending decided by a script, by an answer given
 * during the show, or by a timer when the options ask for one. Banners follow their own path,
 * where a fill earns revenue only while the banner is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "sdk/mediation/LocalMediationService.h"

using namespace sdk::mediation;
using engine::testing::World;

namespace {

// Records every callback of every format as "<format> <event>".
struct LocalMediation : ::testing::Test {
    World world;
    std::shared_ptr<LocalMediationService> service = std::make_shared<LocalMediationService>();
    std::vector<std::string> events;
    std::vector<std::string> shown;  // what the presenter was told

    // Replaces the service with one built from the given options, then attaches the listeners, so
    // a derived fixture can change the behaviour before any callback is connected.
    explicit LocalMediation(LocalMediationService::Options options = {}) {
        service = std::make_shared<LocalMediationService>(options);
        service->SetPresenter([this](const std::string& line) { shown.push_back(line); });
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            // An owned copy, captured by value in each callback, because the listeners are called
            // long after this loop has ended.
            const std::string name(AdFormatWord(format));
            AdListener l;
            l.onAdLoaded = [this, name](const std::string&, const AdInfo&) { events.push_back(name + " loaded"); };
            l.onAdLoadFailed = [this, name](const std::string&, const ErrorInfo& e) {
                events.push_back(name + " load failed " + std::to_string(e.code));
            };
            l.onAdDisplayed = [this, name](const std::string&, const AdInfo&) { events.push_back(name + " displayed"); };
            l.onAdDisplayFailed = [this, name](const std::string&, const ErrorInfo& e, const AdInfo&) {
                events.push_back(name + " display failed " + std::to_string(e.code));
            };
            l.onAdClicked = [this, name](const std::string&, const AdInfo&) { events.push_back(name + " clicked"); };
            l.onAdHidden = [this, name](const std::string&, const AdInfo&) { events.push_back(name + " hidden"); };
            // Records the format named by the ad info instead of the listener's own word, so the
            // expected texts "paid REWARDED" and "paid INTER" also check what the revenue report
            // carries.
            l.onAdRevenuePaid = [this, name](const std::string&, const AdInfo& info) {
                events.push_back(name + " paid " + info.adFormat);
            };
            l.onAdReceivedReward = [this, name](const std::string&, const AdReward&, const AdInfo&) {
                events.push_back(name + " rewarded");
            };
            service->SetListener(format, l);
        }
    }

    // Loads fail until the SDK is up, so tests that need a ready ad call this first. A failed
    // ASSERT leaves only this helper; the test itself carries on.
    void StartSdk() {
        service->InitializeSdk();
        world.Step();
        ASSERT_TRUE(service->IsInitialized());
    }
    // Everything but Interstitial goes to the rewarded calls, here and in Ready and Show, so these
    // helpers must not be given Banner.
    void Load(AdFormat format, const std::string& unit) {
        if (format == AdFormat::Interstitial) service->LoadInterstitial(unit);
        else service->LoadRewardedAd(unit);
    }
    bool Ready(AdFormat format, const std::string& unit) {
        return format == AdFormat::Interstitial ? service->IsInterstitialReady(unit) : service->IsRewardedAdReady(unit);
    }
    void Show(AdFormat format, const std::string& unit) {
        if (format == AdFormat::Interstitial) service->ShowInterstitial(unit);
        else service->ShowRewardedAd(unit);
    }
    // Needs a started SDK and no scripted load failure. It clears the events at the end, so a
    // test's expected list begins with the show and not with "loaded".
    void LoadAndWait(AdFormat format, const std::string& unit) {
        Load(format, unit);
        world.Step();
        ASSERT_TRUE(Ready(format, unit));
        events.clear();
    }
};

TEST_F(LocalMediation, TheSdkStartsOnALaterFrameWithTheConsentItWasGivenAndTheKeyStaysOutOfTheRecord) {
    int started = 0;
    service->SetSdkInitializedListener([&] { ++started; });
    service->SetSdkKey("secret-key");
    service->SetHasUserConsent(true);
    service->SetDoNotSell(false);
    service->InitializeSdk();
    // Repeated before the first start has finished: both calls are recorded, but the listener must
    // hear of one start.
    service->InitializeSdk();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(service->IsInitialized());
    // More frames than one start needs, so that a second notification would have time to arrive.
    world.Step(3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->SdkKey(), "secret-key");
    EXPECT_EQ(service->HasUserConsent(), std::optional<bool>(true));
    EXPECT_EQ(service->DoNotSell(), std::optional<bool>(false));
    // The consent calls are recorded with their values, the key call by its name alone.
    const std::vector<std::string> calls = {"SetSdkKey", "SetHasUserConsent true", "SetDoNotSell false", "InitializeSdk",
                                            "InitializeSdk"};
    EXPECT_EQ(service->Calls(), calls);
}

TEST_F(LocalMediation, LoadsAnswerOnTheNextFrameFailWhileTheSdkIsDownAndAsScriptedThenFill) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(std::string(AdFormatWord(format)));
        auto fresh = std::make_shared<LocalMediationService>();
        // The helpers work on the member, so the new service is swapped into it. Each format thus
        // begins with the SDK down and no script or ad left over.
        std::swap(service, fresh);
        const std::string name(AdFormatWord(format));
        int failures = 0, loads = 0;
        AdListener l;
        l.onAdLoaded = [&](const std::string&, const AdInfo&) { ++loads; };
        l.onAdLoadFailed = [&](const std::string&, const ErrorInfo& e) {
            ++failures;
            // The expected code depends on the state when the callback runs: not initialized for
            // the first failure, no fill for the scripted ones after the start.
            EXPECT_EQ(e.code, service->IsInitialized() ? ErrorInfo::kNoFill : ErrorInfo::kNotInitialized);
        };
        service->SetListener(format, l);

        Load(format, "u");
        EXPECT_EQ(failures, 0);  // never inside the call
        world.Step();
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(Ready(format, "u"));

        service->InitializeSdk();
        world.Step();
        // One failure came from the load before the start. Rounds 0 and 1 use up the two scripted
        // ones, giving 3, and round 2 fills, giving one load. If the doubled calls counted, round
        // 0 alone would consume both scripted failures.
        service->FailNextLoads(format, 2);
        for (int i = 0; i < 3; ++i) {
            Load(format, "u");
            Load(format, "u");  // a second load while one is under way adds nothing
            world.Step();
        }
        EXPECT_EQ(failures, 3);
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(Ready(format, "u"));
        Load(format, "u");  // nor does one while an ad is ready
        world.Step();
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(LocalMediation, AScriptedShowEndsAsScriptedAndUsesTheAdUp) {
    struct Case {
        AdFormat format;
        ShowOutcome outcome;
        std::vector<std::string> events;
    };
    // Revenue is paid on display, so closing early still pays, and a rewarded ad only loses its
    // reward. For an interstitial, watched and closed early look the same. A failed display gives
    // one callback and no payment.
    const std::vector<Case> cases = {
        {AdFormat::Rewarded, ShowOutcome::Watched,
         {"rewarded video displayed", "rewarded video paid REWARDED", "rewarded video rewarded", "rewarded video hidden"}},
        {AdFormat::Rewarded, ShowOutcome::ClosedEarly,
         {"rewarded video displayed", "rewarded video paid REWARDED", "rewarded video hidden"}},
        {AdFormat::Rewarded, ShowOutcome::DisplayFailed, {"rewarded video display failed -23"}},
        {AdFormat::Interstitial, ShowOutcome::Watched,
         {"interstitial displayed", "interstitial paid INTER", "interstitial hidden"}},
        {AdFormat::Interstitial, ShowOutcome::ClosedEarly,
         {"interstitial displayed", "interstitial paid INTER", "interstitial hidden"}},
        {AdFormat::Interstitial, ShowOutcome::DisplayFailed, {"interstitial display failed -23"}},
    };
    StartSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdFormatWord(c.format)) + ", " + std::string(ShowOutcomeWord(c.outcome)));
        LoadAndWait(c.format, "u");
        // The service is shared by all cases and its revenues add up, so each case compares the
        // growth and not the total.
        const size_t paidBefore = service->Revenues().size();
        service->ScriptShows(c.format, {c.outcome});
        Show(c.format, "u");
        // The ad holds the screen from the call itself, before the displayed callback has been
        // sent.
        ASSERT_TRUE(service->OnScreen().has_value());
        EXPECT_FALSE(service->Answer(ShowOutcome::Watched));  // a scripted show takes no other answer
        world.Step(3);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(service->OnScreen().has_value());
        // The ad is spent whatever the outcome, even when it failed to display, so each case has
        // to load again.
        EXPECT_FALSE(Ready(c.format, "u"));
        EXPECT_EQ(service->Revenues().size() - paidBefore, c.outcome == ShowOutcome::DisplayFailed ? 0u : 1u);
    }
}

TEST_F(LocalMediation, AnAdOnScreenWaitsForItsAnswerWhichIsTakenOnce) {
    StartSdk();
    LoadAndWait(AdFormat::Rewarded, "rv");
    EXPECT_FALSE(service->Answer(ShowOutcome::Watched));  // nothing on screen
    service->ShowRewardedAd("rv");
    // The default options have no timer, so even after a hundred frames the ad is displayed and
    // paid but not ended.
    world.Step(100);
    const std::vector<std::string> displayed = {"rewarded video displayed", "rewarded video paid REWARDED"};
    EXPECT_EQ(events, displayed);
    // Tells an ad that is really showing from one that has been requested and waits for its
    // display frame.
    EXPECT_TRUE(service->OnScreen()->displayed);
    EXPECT_TRUE(service->Click());
    EXPECT_TRUE(service->Answer(ShowOutcome::ClosedEarly));
    // Refused although no frame has passed and "hidden" is still to come: the first answer settles
    // the show. Had this one been taken, a reward would appear in the list below.
    EXPECT_FALSE(service->Answer(ShowOutcome::Watched));
    world.Step(2);
    const std::vector<std::string> all = {"rewarded video displayed", "rewarded video paid REWARDED", "rewarded video clicked",
                                          "rewarded video hidden"};
    EXPECT_EQ(events, all);

    // An answer given before the display: a failure replaces the display.
    LoadAndWait(AdFormat::Interstitial, "i");
    service->ShowInterstitial("i");
    // Given between the show call and its first frame, so neither "displayed" nor "paid" is ever
    // sent.
    EXPECT_TRUE(service->Answer(ShowOutcome::DisplayFailed));
    world.Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"interstitial display failed -23"});
}

TEST_F(LocalMediation, AShowWithoutAReadyAdOrOverAnotherAdFailsToDisplay) {
    StartSdk();
    service->ShowInterstitial("i");
    world.Step();
    // A show that is refused reports -24, while an ad that was taken up and then failed by its
    // outcome reports -23.
    EXPECT_EQ(events, std::vector<std::string>{"interstitial display failed -24"});
    EXPECT_FALSE(service->OnScreen().has_value());

    LoadAndWait(AdFormat::Interstitial, "i");
    // Both ads are ready before either is shown, so the refusal below comes from the occupied
    // screen and not from a missing ad.
    LoadAndWait(AdFormat::Rewarded, "rv");
    service->ShowInterstitial("i");
    service->ShowRewardedAd("rv");
    world.Step();
    const std::vector<std::string> expected = {"interstitial displayed", "interstitial paid INTER",
                                               "rewarded video display failed -24"};
    EXPECT_EQ(events, expected);
    // The refused show leaves the first ad in place.
    EXPECT_EQ(service->OnScreen()->format, AdFormat::Interstitial);
    EXPECT_TRUE(service->IsRewardedAdReady("rv"));  // the refused show did not use it up
}

// Runs the same fixture with a timer that ends unanswered ads, two seconds long for rewarded ones.
// The options come from a static function because they are needed before the base class is
// constructed.
class LocalMediationSelfCompleting : public LocalMediation {
protected:
    static LocalMediationService::Options SelfCompleting() {
        LocalMediationService::Options o;
        o.completeUnanswered = true;
        o.rewardedSeconds = 2.0;
        return o;
    }
    LocalMediationSelfCompleting() : LocalMediation(SelfCompleting()) {}
};

TEST_F(LocalMediationSelfCompleting, AnUnansweredAdEndsWatchedAfterItsLengthAndAnAnsweredOneOnlyOnce) {
    StartSdk();
    LoadAndWait(AdFormat::Rewarded, "rv");
    service->ShowRewardedAd("rv");
    world.Step();  // displayed
    // The length counts from the display: at 1.9 seconds the ad is still up, and 0.2 more takes it
    // past 2.0, where it ends as watched.
    world.StepSeconds(1.9);
    EXPECT_TRUE(service->OnScreen().has_value());
    world.StepSeconds(0.2);
    EXPECT_FALSE(service->OnScreen().has_value());
    const std::vector<std::string> watched = {"rewarded video displayed", "rewarded video paid REWARDED",
                                              "rewarded video rewarded", "rewarded video hidden"};
    EXPECT_EQ(events, watched);

    LoadAndWait(AdFormat::Rewarded, "rv");
    service->ShowRewardedAd("rv");
    world.Step();
    service->Answer(ShowOutcome::ClosedEarly);
    // Outlasts the two-second timer. If the answer had not cancelled it, a reward or a second
    // "hidden" would follow.
    world.StepSeconds(3);
    const std::vector<std::string> closed = {"rewarded video displayed", "rewarded video paid REWARDED",
                                             "rewarded video hidden"};
    EXPECT_EQ(events, closed);
    EXPECT_EQ(shown.back(), "ad: rewarded video closed early");
}

// Follows the revenue count: 0 after the fill while not shown, 1 once shown, 2 after a refresh,
// and still 2 after a refresh while hidden.
TEST_F(LocalMediation, ABannerPaysOneImpressionPerFillWhileShownAndSitsAtTheBottomCentre) {
    StartSdk();
    service->CreateBanner("b", BannerPosition::BottomCenter);
    world.Step();
    EXPECT_EQ(events, std::vector<std::string>{"banner loaded"});
    EXPECT_TRUE(service->Revenues().empty());  // not shown yet
    service->ShowBanner("b");
    // Showing a banner that is already shown must add neither a second impression nor a second
    // presenter line.
    service->ShowBanner("b");
    world.Step();
    ASSERT_EQ(service->Revenues().size(), 1u);
    EXPECT_EQ(service->Revenues()[0].format, AdFormat::Banner);
    service->RefreshBanners();
    world.Step();
    EXPECT_EQ(service->Revenues().size(), 2u);
    service->HideBanner("b");
    // The banner is hidden by now, so this fill earns nothing.
    service->RefreshBanners();
    world.Step();
    EXPECT_EQ(service->Revenues().size(), 2u);
    EXPECT_EQ(service->Presentation(), std::vector<std::string>{});

    // 1080 pixels wide: a phone banner of 320 x 50 is centred at x 380.
    const engine::Rect layout = service->GetBannerLayout("b");
    EXPECT_EQ(layout.x, 380.0f);
    EXPECT_EQ(layout.y, 0.0f);
    EXPECT_EQ(layout.width, 320.0f);
    EXPECT_EQ(layout.height, 50.0f);
    // A width of 728 gets a height of 90, unlike the 50 of the phone banner above.
    EXPECT_EQ(service->GetAdaptiveBannerHeight(728.0f), 90.0f);
    service->DestroyBanner("b");
    EXPECT_EQ(service->GetBannerLayout("b").width, 0.0f);
    // One line for showing and one for hiding: the repeated show and the refreshes tell the
    // presenter nothing.
    const std::vector<std::string> said = {"ad: banner shown at the bottom", "ad: banner hidden"};
    EXPECT_EQ(shown, said);
}

}  // namespace
