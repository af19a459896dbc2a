/*
 * Runs the ad facade over the AppLovin MAX back-end against a local mediation vendor, and checks
 * what reaches the vendor, analytics, attribution, remote configuration and the social SDK. A test
 * sets consent, makes the facade, starts the SDK and then steps the world so that the vendor's
 * answers are delivered. Results are read from the vendor's call list and from the recording
 * clients. Outcomes are scripted before a show or answered by hand while the ad is up. Facade, bus
 * and vendor outlive a loop round, so loops that need a clean start replace them. The last test
 * drives the ironSource back-end on its own.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "persistence/DataModel.h"
#include "sdk/mediation/LocalMediationService.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationApplovinMAX.h"
#include "services/ads/MediationIronsource.h"
#include "tests/services/consent/ConsentFixture.h"
#include "support/ProcessReset.h"

namespace consent_test {
namespace {

using sdk::mediation::AdFormat;
using sdk::mediation::LocalMediationService;
using sdk::mediation::ShowOutcome;
using ZeltaSDK::AdManager;
using ZeltaSDK::DataModel;
using ZeltaSDK::MediationApplovinMAX;
using ZeltaSDK::RewardedResponse;

// A distinctive text, so that a search of the log for it cannot match anything else.
constexpr const char* kSdkKey = "secret-sdk-key-77";

// The ad facade over the AppLovin MAX back-end and the local mediation vendor, with the attribution
// component in the scene and analytics started.
class MediationTest : public ConsentTest {
protected:
    MediationTest() {
        // The fixture keeps its own pointer beside the installed instance. A test that assigns a
        // new vendor must therefore call SetInstance again, or it would read the calls of a vendor
        // that nobody uses.
        vendor = std::make_shared<LocalMediationService>();
        sdk::mediation::MediationService::SetInstance(vendor);
        AmplitudeManager::InitSDK("k", "");
        world.CreateObject("AppsFlyer").AddComponent<AppsFlyerManager>();
        LGPDManager::SetLookupResultForTests("US");
        // The time scale is global and some tests set it to 0, so it is put back to 1 both here
        // and in the destructor.
        engine::Time::SetTimeScale(1.0f);
    }
    // Facade and service instance are process-wide; without this the next test would start with
    // this one's back-end and vendor.
    ~MediationTest() override {
        zelta::testsupport::ForgetAds();
        sdk::mediation::MediationService::SetInstance(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }

    // Writes the consent result directly, in place of running the consent flow. Call it before
    // StartSdkInit, because the flags are handed to the vendor during that call.
    void Consent(bool granted, ConsentBasis basis) {
        ZeltaSDKManager::UserConsentGranted = granted;
        ZeltaSDKManager::UserConsentBasis = basis;
    }
    // The facade made with the back-end; the SDK not started.
    void InitFacade(const std::string& bannerUnit = "banner-1") {
        // Install has to come before Init, since it decides which back-end Init makes.
        MediationApplovinMAX::Install();
        AdManager::Init(kSdkKey, bannerUnit, "inter-1", "rv-1");
    }
    // The SDK started with consent and reporting ready, its first loads answered.
    void StartAds() {
        Consent(true, ConsentBasis::SdkGranted);
        InitFacade();
        AdManager::StartSdkInit();
        // The first step reports the SDK as ready, which sends the first load requests; the second
        // lets the vendor answer them.
        world.Step(2);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on without a ready SDK.
        ASSERT_TRUE(AdManager::isSdkReady());
    }
    // Valid only after InitFacade: with no MAX back-end in place the cast gives null, which must
    // not be dereferenced.
    MediationApplovinMAX& BackEnd() { return *dynamic_cast<MediationApplovinMAX*>(AdManager::mediation()); }

    int VendorCalls(const std::string& call) const {
        int n = 0;
        // The whole recorded text has to match, arguments included, so "LoadRewardedAd rv-1"
        // counts the loads of that unit alone. Each comparison adds 0 or 1.
        for (const auto& c : vendor->Calls()) n += c == call;
        return n;
    }
    // `from` is the number of events noted before the action under test; the names that follow
    // come back in the order they were logged.
    std::vector<std::string> AnalyticsNamesSince(size_t from) const {
        std::vector<std::string> names;
        for (const auto& e : EventsSince(from)) names.push_back(e.name);
        return names;
    }
    // Counts from the creation of the attribution client, so a test that loops either subtracts an
    // earlier count or installs a new client.
    int AttributionEvents(const std::string& name) const {
        int n = 0;
        for (const auto& e : attribution->Events()) n += e.name == name;
        return n;
    }
    static void LastInterstitialSecondsAgo(double seconds) {
        AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-seconds));
    }

    std::shared_ptr<LocalMediationService> vendor;
};

TEST_F(MediationTest, TheConsentFlagsReachTheSdkBeforeItStartsAndTheKeyIsNeverLogged) {
    struct Case {
        const char* what;
        const char* lookup;
        bool granted;
        ConsentBasis basis;
        bool withdrawn;
        bool consent;
        bool doNotSell;
    };
    // doNotSell is the opposite of consent in each row. In the last row the player's withdrawal in
    // the settings outweighs a granted result.
    const std::vector<Case> cases = {
        {"granted", "US", true, ConsentBasis::SdkGranted, false, true, false},
        {"denied", "US", false, ConsentBasis::SdkDenied, false, false, true},
        {"Brazil, none required", "BR", true, ConsentBasis::SdkNotRequired, false, true, false},
        {"Brazil, refused", "BR", false, ConsentBasis::SdkDenied, false, false, true},
        {"withdrawn in the settings", "US", true, ConsentBasis::SdkGranted, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call list is compared as a whole below, so each row needs a vendor without earlier
        // calls and a facade that has not been started.
        zelta::testsupport::ForgetAds();
        vendor = std::make_shared<LocalMediationService>();
        sdk::mediation::MediationService::SetInstance(vendor);
        LGPDManager::SetLookupResultForTests(c.lookup);
        DataModel::IsUserRemoveAdConsent().SetValue(c.withdrawn);
        Consent(c.granted, c.basis);

        InitFacade();
        // Making the facade passes on the key and nothing else; even a consent flag at this point
        // would fail the comparison.
        EXPECT_EQ(vendor->Calls(), std::vector<std::string>{"SetSdkKey"});
        AdManager::StartSdkInit();
        const std::vector<std::string> expected = {
            "SetSdkKey",
            std::string("SetHasUserConsent ") + (c.consent ? "true" : "false"),
            std::string("SetDoNotSell ") + (c.doNotSell ? "true" : "false"),
            "InitializeSdk",
        };
        // Comparing the vectors checks the order too: a flag that arrived after InitializeSdk
        // would fail here, even with the right value.
        EXPECT_EQ(vendor->Calls(), expected);
        EXPECT_EQ(vendor->SdkKey(), kSdkKey);
        EXPECT_TRUE(world.logs().Contains(std::string("[Consent] User consent → ") + (c.consent ? "True" : "False")));

        // A second start only warns.
        BackEnd().StartInit();
        EXPECT_EQ(VendorCalls("InitializeSdk"), 1);
        EXPECT_TRUE(world.logs().Contains("[Consent] InitAdSDK called twice — ignoring duplicate MaxSdk.InitializeSdk."));
    }
    // Checked after the loop, when the key has been through each kind of start and through the
    // repeated ones.
    EXPECT_FALSE(world.logs().Contains(kSdkKey));
}

TEST_F(MediationTest, WhenReadyTheFirstBannerAndInterstitialLoadUnlessAdsAreOffAndTheFirstVideoWaitsForItsMessage) {
    for (bool adsOff : {false, true}) {
        SCOPED_TRACE(adsOff ? "ads off" : "ads on");
        zelta::testsupport::ForgetAds();
        // The message published in the first round must not be replayed to the back-end of the
        // second, or its load count would be too high.
        zelta::testsupport::ForgetBus();
        vendor = std::make_shared<LocalMediationService>();
        sdk::mediation::MediationService::SetInstance(vendor);
        DataModel::IsAdActive().SetValue(!adsOff);
        Consent(true, ConsentBasis::SdkGranted);
        InitFacade();

        // The first screen comes before consent: its message waits on the bus.
        Zelta::Events::ZeltaBus::Publish("FirstLoadRewarded");
        AdManager::StartSdkInit();
        EXPECT_FALSE(AdManager::isSdkReady());
        // The message is already out, but a video can be requested only when the SDK is ready. The
        // step below makes it ready, and the count goes from 0 to 1.
        EXPECT_EQ(VendorCalls("LoadRewardedAd rv-1"), 0);
        world.Step();
        EXPECT_TRUE(AdManager::isSdkReady());

        // Expected in both rounds: the switch that holds back banner and interstitial does not
        // touch rewarded videos.
        EXPECT_EQ(VendorCalls("LoadRewardedAd rv-1"), 1);
        EXPECT_EQ(VendorCalls("CreateBanner banner-1 BottomCenter"), adsOff ? 0 : 1);
        EXPECT_EQ(VendorCalls("SetBannerBackgroundColor banner-1 1 1 1 0"), adsOff ? 0 : 1);
        EXPECT_EQ(VendorCalls("SetBannerWidth banner-1 320"), adsOff ? 0 : 1);
        EXPECT_EQ(VendorCalls("LoadInterstitial inter-1"), adsOff ? 0 : 1);

        // Later messages load again; the replay happened once.
        Zelta::Events::ZeltaBus::Publish("FirstLoadRewarded");
        EXPECT_EQ(VendorCalls("LoadRewardedAd rv-1"), 2);
    }
}

TEST_F(MediationTest, ARewardedVideoIsAnsweredOnceAndRestartsTheIntervalOnlyWhenItPaidOut) {
    struct Case {
        ShowOutcome outcome;
        bool completed;
        std::vector<std::string> events;
        std::vector<const char*> attributionEvents;
    };
    // A video closed early was shown, so it reports the show but no completion and does not pay
    // out. A failed display logs AdFail and sends attribution nothing.
    const std::vector<Case> cases = {
        {ShowOutcome::Watched, true, {"AdShow", "AdComplete"}, {"ad_Rewarded_Show", "ad_Rewarded_Completion"}},
        {ShowOutcome::ClosedEarly, false, {"AdShow"}, {"ad_Rewarded_Show"}},
        {ShowOutcome::DisplayFailed, false, {"AdFail"}, {}},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(sdk::mediation::ShowOutcomeWord(c.outcome));
        // StartAds does not ask for a video, so the test requests one itself and gives the vendor
        // a step to answer.
        BackEnd().LoadRewarded();
        world.Step();
        ASSERT_TRUE(vendor->IsRewardedAdReady("rv-1"));
        // Doubles as a marker: if the facade restarts the interval, the stored time moves to about
        // now and no longer equals this one.
        const engine::DateTime before = engine::DateTime::Now().AddSeconds(-100);
        AdManager::SetLastInterstitial(before);
        // Stands for a game that is paused during the ad. The end of a shown ad has to bring the
        // scale back to 1, and the vendor's answers must arrive although the scale is 0.
        engine::Time::SetTimeScale(0.0f);
        const int loadsBefore = VendorCalls("LoadRewardedAd rv-1");
        const int showsBefore = AttributionEvents("ad_Rewarded_Show");
        const int completionsBefore = AttributionEvents("ad_Rewarded_Completion");
        const size_t eventsBefore = analytics->Events().size();

        // The outcome has to be scripted before the show, as the vendor then plays it out during
        // the steps that follow.
        vendor->ScriptShows(AdFormat::Rewarded, {c.outcome});
        std::vector<RewardedResponse> answers;
        AdManager::ShowRewarded([&](RewardedResponse r) { answers.push_back(r); }, 1);
        EXPECT_TRUE(answers.empty());
        world.Step(3);

        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].isRewardedCompleted, c.completed);
        // Equality means that the interval was left alone. Watched moves the time, so both sides
        // are false; ClosedEarly and DisplayFailed keep it, so both are true.
        EXPECT_EQ(AdManager::LastInterstitial() == before, !c.completed);
        EXPECT_EQ(AnalyticsNamesSince(eventsBefore), c.events);
        int shows = 0, completions = 0;
        // The conditional yields the counter itself, so ++ raises one or the other. Watched ends
        // with 1 show and 1 completion, ClosedEarly with 1 and 0, DisplayFailed with 0 and 0.
        for (const char* name : c.attributionEvents) (std::string(name) == "ad_Rewarded_Show" ? shows : completions)++;
        EXPECT_EQ(AttributionEvents("ad_Rewarded_Show") - showsBefore, shows);
        EXPECT_EQ(AttributionEvents("ad_Rewarded_Completion") - completionsBefore, completions);
        // Every end reloads.
        EXPECT_EQ(VendorCalls("LoadRewardedAd rv-1"), loadsBefore + 1);
        if (c.outcome != ShowOutcome::DisplayFailed) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        }
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(MediationTest, AnInterstitialContinuesOnlyWhenItClosesOrFailsAndAClosedOneRestartsTheInterval) {
    for (ShowOutcome outcome : {ShowOutcome::ClosedEarly, ShowOutcome::Watched, ShowOutcome::DisplayFailed}) {
        SCOPED_TRACE(sdk::mediation::ShowOutcomeWord(outcome));
        // An interstitial has no reward to earn, so ClosedEarly and Watched are both plain closes
        // with the same events and the same restart of the interval.
        const bool closes = outcome != ShowOutcome::DisplayFailed;
        // Called in each round, because the end of the loop body throws the facade and the vendor
        // away.
        StartAds();
        ASSERT_TRUE(vendor->IsInterstitialReady("inter-1"));
        const engine::DateTime before = engine::DateTime::Now().AddSeconds(-100);
        AdManager::SetLastInterstitial(before);
        engine::Time::SetTimeScale(0.0f);
        const int loadsBefore = VendorCalls("LoadInterstitial inter-1");
        const size_t eventsBefore = analytics->Events().size();

        vendor->ScriptShows(AdFormat::Interstitial, {outcome});
        int continued = 0;
        AdManager::ShowIntersititial(false, [&] { ++continued; }, false, false);
        EXPECT_EQ(continued, 0);
        world.Step(3);

        EXPECT_EQ(continued, 1);
        EXPECT_EQ(AdManager::LastInterstitial() == before, !closes);
        const std::vector<std::string> expectedEvents =
            closes ? std::vector<std::string>{"AdShow", "AdComplete"} : std::vector<std::string>{"AdFail"};
        EXPECT_EQ(AnalyticsNamesSince(eventsBefore), expectedEvents);
        // The facade and the back-end each report the show.
        EXPECT_EQ(AttributionEvents("ad_Interstitial_Show"), closes ? 2 : 1);
        EXPECT_EQ(AttributionEvents("ad_Interstitial_Completion"), closes ? 1 : 0);
        EXPECT_EQ(VendorCalls("LoadInterstitial inter-1"), loadsBefore + 1);
        if (closes) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        }

        // Fresh state for the next outcome.
        engine::Time::SetTimeScale(1.0f);
        zelta::testsupport::ForgetAds();
        attribution = std::make_shared<LocalAttributionClient>();
        sdk::attribution::AttributionClient::SetInstance(attribution);
        vendor = std::make_shared<LocalMediationService>();
        sdk::mediation::MediationService::SetInstance(vendor);
        zelta::testsupport::ForgetBus();
    }
}

TEST_F(MediationTest, APaidImpressionReachesAttributionTheVendorAnalyticsAndTheSocialSdk) {
    // Set before the first impression, because both impressions are expected among the social
    // SDK's events below.
    social->SetInitialized(true);
    DataModel::CurrentLevel().SetValue(1);
    StartAds();
    const size_t eventsBefore = analytics->Events().size();

    // Before the remote configuration has been fetched its analytics get nothing.
    AdManager::ShowBanner();
    world.Step();
    ASSERT_EQ(vendor->Revenues().size(), 1u);
    EXPECT_TRUE(remote->LoggedEvents().empty());

    ASSERT_TRUE(StartRemoteConfig().isSuccess);
    // A refresh brings a second paid impression, now with the configuration fetched. Attribution
    // and the social SDK therefore end with two records, the remote analytics with one.
    vendor->RefreshBanners();
    world.Step();
    ASSERT_EQ(vendor->Revenues().size(), 2u);

    // Taken from the vendor's own record, so that the receivers are compared with the amount
    // actually paid and not with a fixed number.
    const double revenue = vendor->Revenues().back().revenue;
    ASSERT_EQ(attribution->Revenues().size(), 2u);
    const auto& record = attribution->Revenues().back();
    EXPECT_EQ(record.data.monetizationNetwork, "LocalNetwork");
    EXPECT_EQ(record.data.mediationNetwork, sdk::attribution::MediationNetwork::ApplovinMax);
    EXPECT_EQ(record.data.currencyIso4217Code, "USD");
    EXPECT_DOUBLE_EQ(record.data.eventRevenue, revenue);
    EXPECT_EQ(record.parameters, (sdk::attribution::AttributionClient::Parameters{
                                     {"ad_unit", "banner-1"}, {"ad_type", "BANNER"}, {"placement", ""}}));

    using sdk::remoteconfig::Parameter;
    ASSERT_EQ(remote->LoggedEvents().size(), 1u);
    EXPECT_EQ(remote->LoggedEvents()[0].name, "ad_impression");
    // The list is compared in order, and the revenue is passed as a number, not as text.
    EXPECT_EQ(remote->LoggedEvents()[0].parameters,
              (std::vector<Parameter>{Parameter("ad_platform", "AppLovin"), Parameter("ad_source", "LocalNetwork"),
                                      Parameter("ad_unit_name", "banner-1"), Parameter("ad_format", "BANNER"),
                                      Parameter("value", revenue), Parameter("currency", "USD")}));

    ASSERT_EQ(social->AppEvents().size(), 2u);
    EXPECT_EQ(social->AppEvents()[1].name, "ad_impression");
    EXPECT_EQ(social->AppEvents()[1].parameters.at("ad_format"), sdk::social::AppEventValue(std::string("BANNER")));

    // A banner's impression is its completion, in the in-level context.
    const auto events = EventsSince(eventsBefore);
    int completions = 0;
    for (const auto& e : events) {
        if (e.name != "AdComplete") continue;
        ++completions;
        EXPECT_EQ(e.properties.Find("context")->Text(), "in_level");
        EXPECT_EQ(e.properties.Find("ad_type")->Text(), "banner");
        EXPECT_EQ(e.properties.Find("ad_unit_id")->Text(), "banner-1");
    }
    EXPECT_EQ(completions, 2);
    // Both impressions came from the banner, and each raised this count by one.
    EXPECT_EQ(DataModel::RVWatchedCount().Value(), 2);

    // An unusable revenue from the SDK is reported as 0, with a warning.
    sdk::mediation::AdInfo broken;
    broken.adUnitIdentifier = "rv-1";
    broken.adFormat = "REWARDED";
    broken.revenue = std::numeric_limits<double>::quiet_NaN();
    // Handed straight to the handler. NaN would spoil any sum it entered, so the record must still
    // arrive, with 0 as its amount.
    BackEnd().OnRewardedAdRevenuePaid("video", broken);
    EXPECT_DOUBLE_EQ(attribution->Revenues().back().data.eventRevenue, 0.0);
    EXPECT_TRUE(world.logs().Contains("[AdManager] A paid impression reported an unusable revenue; it is reported as 0."));
}

TEST_F(MediationTest, EveryFifthPaidImpressionOfAnyFormatIsReported) {
    // Starting at 3 makes the first banner impression the fourth, which reports nothing, and the
    // refresh the fifth, which does.
    DataModel::RVWatchedCount().SetValue(3);
    DataModel::CurrentLevel().SetValue(1);
    StartAds();
    AdManager::ShowBanner();
    world.Step();
    EXPECT_EQ(DataModel::RVWatchedCount().Value(), 4);
    EXPECT_EQ(AttributionEvents("watchedrewarded_5"), 0);

    vendor->RefreshBanners();  // the fifth, a banner refresh
    world.Step();
    EXPECT_EQ(DataModel::RVWatchedCount().Value(), 5);
    ASSERT_EQ(AttributionEvents("watchedrewarded_5"), 1);
    for (const auto& e : attribution->Events()) {
        if (e.name == "watchedrewarded_5") {
            EXPECT_EQ(e.parameters, (sdk::attribution::AttributionClient::Parameters{{"watched", "5"}}));
        }
    }

    // An interstitial is the sixth: nothing more.
    LastInterstitialSecondsAgo(100);
    vendor->ScriptShows(AdFormat::Interstitial, {ShowOutcome::Watched});
    AdManager::ShowIntersititial(false, nullptr, false, false);
    world.Step(2);
    EXPECT_EQ(DataModel::RVWatchedCount().Value(), 6);
    EXPECT_EQ(AttributionEvents("watchedrewarded_5"), 1);
    // The event name carries the count, so a report on each impression after the fifth would turn
    // up under this name.
    EXPECT_EQ(AttributionEvents("watchedrewarded_6"), 0);
}

TEST_F(MediationTest, ABannerAskedForBeforeTheSdkIsReadyShowsOnceItIsCreated) {
    DataModel::CurrentLevel().SetValue(1);
    Consent(true, ConsentBasis::SdkGranted);
    InitFacade();
    AdManager::ShowBanner();  // the splash, long before consent
    // No banner exists yet, so the vendor must not be asked to show one. The wish is kept and
    // carried out after the banner has been created.
    EXPECT_EQ(VendorCalls("ShowBanner banner-1"), 0);
    AdManager::StartSdkInit();
    world.Step(2);
    EXPECT_TRUE(vendor->IsBannerShown("banner-1"));
    EXPECT_FLOAT_EQ(BackEnd().GetBannerHeight(), 50.0f);
    EXPECT_FLOAT_EQ(BackEnd().GetBannerLayout().width, 320.0f);

    AdManager::HideBanner();
    EXPECT_FALSE(vendor->IsBannerShown("banner-1"));
}

TEST_F(MediationTest, ABlankBannerUnitTurnsEveryBannerOperationIntoNothing) {
    DataModel::CurrentLevel().SetValue(1);
    Consent(true, ConsentBasis::SdkGranted);
    // Two spaces, not an empty text: a unit made up of blanks has to count as missing too.
    InitFacade("  ");
    AdManager::StartSdkInit();
    world.Step(2);
    AdManager::ShowBanner();
    BackEnd().LoadBanner();
    BackEnd().DestroyBanner();
    AdManager::HideBanner();
    // Searching for the word covers creating, sizing, showing, hiding and destroying at once. The
    // call is printed if the check fails.
    for (const auto& call : vendor->Calls()) EXPECT_EQ(call.find("Banner"), std::string::npos) << call;
    // With a height and width of 0 a screen that makes room for the banner reserves none.
    EXPECT_FLOAT_EQ(BackEnd().GetBannerHeight(), 0.0f);
    EXPECT_FLOAT_EQ(BackEnd().GetBannerLayout().width, 0.0f);
}

TEST_F(MediationTest, ASecondShowWhileAnAdIsOnScreenIsAnsweredAtOnceAndTheFirstKeepsItsAnswer) {
    StartAds();
    BackEnd().LoadRewarded();
    world.Step();
    std::vector<std::string> answers;
    // Goes to the back-end directly, past the facade with its pacing, so the back-end's own
    // handling of a second show is what gets tested.
    BackEnd().ShowIntersititial([&] { answers.push_back("first interstitial"); });
    BackEnd().ShowIntersititial([&] { answers.push_back("second interstitial"); });
    EXPECT_EQ(answers, std::vector<std::string>{"second interstitial"});
    world.Step();
    // No outcome was scripted, so the ad stays up until it is answered here. The assertion also
    // confirms that there was an ad to answer.
    ASSERT_TRUE(vendor->Answer(ShowOutcome::ClosedEarly));
    world.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"second interstitial", "first interstitial"}));

    std::vector<RewardedResponse> rewarded;
    BackEnd().ShowRewarded(7, [&](RewardedResponse r) { rewarded.push_back(r); });
    BackEnd().ShowRewarded(8, [&](RewardedResponse r) { rewarded.push_back(r); });
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_FALSE(rewarded[0].isRewardedCompleted);
    // The number handed in comes back with the answer and tells the two requests apart: 8 is
    // refused at once, 7 gets the reward later.
    EXPECT_EQ(rewarded[0].data, 8);
    world.Step();
    ASSERT_TRUE(vendor->Answer(ShowOutcome::Watched));
    world.Step();
    ASSERT_EQ(rewarded.size(), 2u);
    EXPECT_TRUE(rewarded[1].isRewardedCompleted);
    EXPECT_EQ(rewarded[1].data, 7);
}

TEST_F(MediationTest, RevokingConsentTurnsTheSdkFlagsOff) {
    StartAds();
    // The vendor's flag is optional, so a consent that was never passed on differs from one that
    // was refused.
    ASSERT_EQ(vendor->HasUserConsent(), std::optional<bool>(true));
    Zelta::Events::ZeltaBus::Publish("adevents.revoke_ad_consent");
    // No step comes before this check, so both flags have to change within Publish itself.
    EXPECT_EQ(vendor->HasUserConsent(), std::optional<bool>(false));
    EXPECT_EQ(vendor->DoNotSell(), std::optional<bool>(true));
}

TEST_F(MediationTest, TheIronsourceBackEndIsNeverReadyAndAnswersAShowAtOnce) {
    ZeltaSDK::MediationIronsource ironsource("ios-key", "android-key", nullptr, nullptr);
    EXPECT_FALSE(ironsource.IsIntersititialReady());
    EXPECT_FALSE(ironsource.IsRewardedReady());
    EXPECT_FLOAT_EQ(ironsource.GetBannerHeight(), 0.0f);
    EXPECT_FLOAT_EQ(ironsource.GetBannerLayout().width, 0.0f);

    // No step follows any of these shows: each answer has to come within the call, or a game on
    // this back-end would wait forever.
    int continued = 0;
    ironsource.ShowIntersititial([&] { ++continued; });
    std::any data;
    // This overload carries a value through to the response; the 4 must come back with its type
    // intact, or the any_cast below would throw.
    ironsource.ShowIntersititial([&](ZeltaSDK::IntersititalResponse r) { data = r.data; }, std::any(int32_t{4}));
    std::vector<RewardedResponse> rewarded;
    ironsource.ShowRewarded([&](RewardedResponse r) { rewarded.push_back(r); });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(std::any_cast<int32_t>(data), 4);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_FALSE(rewarded[0].isRewardedCompleted);
}

}  // namespace
}  // namespace consent_test
