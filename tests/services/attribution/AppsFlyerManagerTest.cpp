/*
 * Checks what the attribution component passes to its SDK, using a local client that records the
 * calls. Init hands over the keys, then the consent, then starts the SDK; a revocation on the
 * event bus later sends the consent again. Further tests cover the named events, the session
 * length reported at quit and the revenue records for ad impressions. Conversion data takes the
 * opposite path: the SDK delivers it to the component, which turns selected fields into analytics
 * user properties.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "engine/objects/GameObject.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/attribution/AppsFlyerAdRevenueManager.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using Kind = LocalAttributionClient::Call::Kind;
using Parameters = sdk::attribution::AttributionClient::Parameters;
using sdk::analytics::UserPropertyValue;

// The fields the ad SDK reports for an impression.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0.0;
};

class AppsFlyerManagerTest : public ConsentTest {
protected:
    // Creates the component on first use and returns the same one afterwards. A test can therefore
    // set consent or script the client before the component exists.
    AppsFlyerManager& Attribution() {
        if (!attribution_) attribution_ = &world.CreateObject("AppsFlyer").AddComponent<AppsFlyerManager>();
        return *attribution_;
    }
    // Needs at least one event to have been sent.
    const LocalAttributionClient::Event& LastEvent() const { return attribution->Events().back(); }

private:
    // Borrowed from the game object that holds the component, so it is not deleted here.
    AppsFlyerManager* attribution_ = nullptr;
};

TEST_F(AppsFlyerManagerTest, InitHandsTheSdkItsKeysAndTheConsentBeforeStarting) {
    ZeltaSDKManager::UserConsentGranted = true;
    ZeltaSDKManager::UserConsentBasis = ConsentBasis::SdkGranted;
    LGPDManager::SetLookupResultForTests("US");
    Attribution().Init("dev-key-123", "id9001");
    // The order matters: the SDK has to know the consent before it starts.
    EXPECT_EQ(attribution->CallKinds(), (std::vector<Kind>{Kind::InitSDK, Kind::SetConsentData, Kind::StartSDK}));
    EXPECT_EQ(attribution->DevKey(), "dev-key-123");
    EXPECT_EQ(attribution->AppId(), "id9001");
    EXPECT_EQ(AppsFlyerManager::devKey, "dev-key-123");
    ASSERT_TRUE(attribution->Consent().has_value());
    EXPECT_FALSE(attribution->Consent()->isUserSubjectToGDPR);
    EXPECT_TRUE(attribution->Consent()->hasConsentForDataUsage);
    EXPECT_TRUE(attribution->Consent()->hasConsentForAdsPersonalization);
    EXPECT_TRUE(attribution->IsStarted());
    // The key goes to the SDK but must not be written to the log.
    EXPECT_FALSE(world.logs().Contains("dev-key-123"));
}

TEST_F(AppsFlyerManagerTest, WithoutConsentAndOnWithdrawalTheSdkIsToldSo) {
    ZeltaSDKManager::UserConsentGranted = false;
    ZeltaSDKManager::UserConsentBasis = ConsentBasis::PopupRejected;
    // DE counts as subject to the GDPR, while US in the test above does not.
    LGPDManager::SetLookupResultForTests("DE");
    Attribution().Init("k", "a");
    ASSERT_TRUE(attribution->Consent().has_value());
    EXPECT_TRUE(attribution->Consent()->isUserSubjectToGDPR);
    EXPECT_FALSE(attribution->Consent()->hasConsentForDataUsage);

    // Clears what the first half left behind. It has to come before the new country and consent
    // are set.
    ForgetConsentState();
    LGPDManager::SetLookupResultForTests("FR");
    ZeltaSDKManager::UserConsentGranted = true;
    ZeltaSDKManager::UserConsentBasis = ConsentBasis::PopupAccepted;
    Attribution().Init("k", "a");
    EXPECT_TRUE(attribution->Consent()->hasConsentForAdsPersonalization);
    // The component hears of the withdrawal through the bus, without a direct call. It answers
    // with new consent data, both permissions off, as its latest call to the SDK.
    Zelta::Events::ZeltaBus::Publish("adevents.revoke_ad_consent");
    EXPECT_EQ(attribution->CallKinds().back(), Kind::SetConsentData);
    EXPECT_FALSE(attribution->Consent()->hasConsentForDataUsage);
    EXPECT_FALSE(attribution->Consent()->hasConsentForAdsPersonalization);
}

TEST_F(AppsFlyerManagerTest, AFailingStepIsLoggedAndTheNextStillRuns) {
    // Makes the first step of Init throw. The start must follow all the same, with the error in
    // the log.
    attribution->ScriptInitThrows(true);
    Attribution().Init("k", "a");
    EXPECT_TRUE(world.logs().Contains("BUBBLE WRAPPED"));
    EXPECT_TRUE(attribution->IsStarted());
}

TEST_F(AppsFlyerManagerTest, TheSessionLengthAtQuitFallsIntoItsBucket) {
    struct Case {
        double seconds;
        const char* bucket;
    };
    // An upper bound belongs to its own bucket: 15 seconds fall into 0_15 and 15.5 into 15_30.
    // Zero has a bucket to itself, and lengths above 600 share the last one.
    const std::vector<Case> cases = {
        {0, "0_0"},        {0.5, "0_15"},     {15, "0_15"},      {15.5, "15_30"},   {40, "30_45"},
        {60, "45_60"},     {61, "60_90"},     {100, "90_120"},   {150, "120_180"},  {200, "180_240"},
        {300, "240_300"},  {330, "300_360"},  {480, "360_600"},  {600, "360_600"},  {601, "600_9999"},
        {3600, "600_9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Init starts the measurement again in each round. Without it the lengths would add up:
        // after 0 and 0.5 seconds, the case of 15 would measure 15.5 and land in 15_30.
        Attribution().Init("k", "a");
        world.clock().Advance(c.seconds);
        Attribution().SendQuitTimeEvent();
        EXPECT_EQ(LastEvent().name, std::string("quittime_") + c.bucket);
        // The parameter repeats the bucket and does not give the exact seconds.
        EXPECT_EQ(LastEvent().parameters, (Parameters{{"time", c.bucket}}));
    }
}

TEST_F(AppsFlyerManagerTest, QuittingAfterInitSendsTheLengthAndBeforeItSendsNothing) {
    // Creates the component without Init, so that it is present when the application quits.
    Attribution();
    world.clock().Advance(7200);  // long before Init: nothing to measure from
    world.runtime().Quit();
    EXPECT_TRUE(attribution->Events().empty());

    ForgetConsentState();
    Attribution().Init("k", "a");
    world.clock().Advance(40);
    world.runtime().Quit();
    // The list holds a single event, which shows that the first quit added nothing even in
    // hindsight.
    EXPECT_EQ(attribution->EventNames(), std::vector<std::string>{"quittime_30_45"});
}

TEST_F(AppsFlyerManagerTest, TheEventVocabulary) {
    // The level is reported as stored, so 7 gives level_completion_7, unlike the analytics events,
    // which add one.
    ZeltaSDK::DataModel::CurrentLevel().SetValue(7);
    // An event sent before Init is still handed to the SDK and recorded as sent before the start.
    // The analytics facade drops such early events.
    Attribution().SendAdEvent(AppsFlyerManager::AdsEvents::Interstitial_Request);
    Attribution().Init("k", "a");
    Attribution().SendAdEvent(AppsFlyerManager::AdsEvents::Rewarded_Completion);
    Attribution().SendRVEvent(5);
    Attribution().SendReachedRankEvent("Sergeant");
    Attribution().SendLevelEvent();
    const auto& events = attribution->Events();
    // Stops the test on a wrong count, before the list is indexed.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].name, "ad_Interstitial_Request");
    EXPECT_EQ(events[0].parameters, (Parameters{{"ad_type", "Interstitial_Request"}}));
    EXPECT_TRUE(events[0].beforeStart);
    EXPECT_EQ(events[1].name, "ad_Rewarded_Completion");
    EXPECT_FALSE(events[1].beforeStart);
    EXPECT_EQ(events[2].name, "watchedrewarded_5");
    EXPECT_EQ(events[2].parameters, (Parameters{{"watched", "5"}}));
    EXPECT_EQ(events[3].name, "new rank Sergeant");
    EXPECT_EQ(events[3].parameters, (Parameters{{"rank", "Sergeant"}}));
    EXPECT_EQ(events[4].name, "level_completion_7");
    EXPECT_EQ(events[4].parameters, (Parameters{{"level", "7"}}));
    EXPECT_EQ(attribution->CallKinds(), (std::vector<Kind>{Kind::SendEvent, Kind::InitSDK, Kind::SetConsentData, Kind::StartSDK,
                                                           Kind::SendEvent, Kind::SendEvent, Kind::SendEvent, Kind::SendEvent}));
}

TEST_F(AppsFlyerManagerTest, ConversionDataBecomesUserProperties) {
    // User properties are dropped until analytics is initialised, so this has to come first.
    AmplitudeManager::InitSDK("analytics-key", "");
    struct Case {
        const char* name;
        std::string data;
        std::vector<std::pair<std::string, std::string>> properties;
    };
    // Three fields are taken over, in a fixed order that doesn't follow the JSON: the first case
    // has af_status first, yet media_source is set first. Other keys such as clickid are ignored,
    // and a null campaign is skipped. Text that isn't a JSON object sets nothing and must not
    // throw out of the callback.
    const std::vector<Case> cases = {
        {"all three", R"({"af_status":"Non-organic","media_source":"googleadwords_int","campaign":"summer","clickid":"c1"})",
         {{"media_source", "googleadwords_int"}, {"af_status", "Non-organic"}, {"campaign", "summer"}}},
        {"only af_status", R"({"af_status":"Organic","is_first_launch":true})", {{"af_status", "Organic"}}},
        {"a null campaign", R"({"af_status":"Organic","campaign":null})", {{"af_status", "Organic"}}},
        {"not JSON", "af_status=Organic", {}},
        {"not an object", R"(["af_status"])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The base properties and those of earlier cases are already in the list, so each case
        // looks at what comes after this point.
        const size_t before = analytics->UserProperties().size();
        Attribution().onConversionDataSuccess(c.data);
        const auto& all = analytics->UserProperties();
        std::vector<std::pair<std::string, std::string>> set;
        for (size_t i = before; i < all.size(); ++i) set.emplace_back(all[i].name, std::get<std::string>(all[i].value));
        EXPECT_EQ(set, c.properties);
    }
    // Empty data is turned away before the SDK is called at all, so not even a log call is added.
    const size_t calls = attribution->Calls().size();
    Attribution().onConversionDataSuccess("");
    EXPECT_EQ(attribution->Calls().size(), calls);
}

TEST_F(AppsFlyerManagerTest, TheSdkDeliversTheInstallsDataAfterItStarts) {
    AmplitudeManager::InitSDK("analytics-key", "");
    Attribution().Init("k", "a");
    // Init alone delivers nothing; the data arrives with the next frame.
    EXPECT_FALSE(analytics->LastUserProperty("af_status").has_value());
    world.Step();
    EXPECT_EQ(analytics->LastUserProperty("af_status"), UserPropertyValue(std::string("Organic")));
    auto kinds = attribution->CallKinds();
    // The first three calls are the ones made by Init, so the comparison begins at the fourth,
    // which logs the name of the callback.
    EXPECT_EQ(std::vector<Kind>(kinds.begin() + 3, kinds.end()),
              (std::vector<Kind>{Kind::AFLog, Kind::GetAppsFlyerId, Kind::CallbackStringToDictionary}));
    EXPECT_EQ(attribution->Calls()[3].name, "onConversionDataSuccess");
}

TEST_F(AppsFlyerManagerTest, AnUnreadableAttributionIdDoesNotStopTheProperties) {
    AmplitudeManager::InitSDK("analytics-key", "");
    // The attribution id is read before the data is parsed, so an exception there would lose the
    // properties if it were let through.
    attribution->ScriptAppsFlyerIdThrows(true);
    Attribution().onConversionDataSuccess(R"({"media_source":"unity"})");
    EXPECT_EQ(analytics->LastUserProperty("media_source"), UserPropertyValue(std::string("unity")));
}

TEST_F(AppsFlyerManagerTest, EveryPaidImpressionIsOneRevenueRecordBannersIncluded) {
    AdInfo banner{"banner-unit", "BANNER", "APPLOVIN_EXCHANGE", "p1", "home", 0.0012};
    // The call accepts a struct declared in this test, so it depends on the field names and not on
    // a type of the ad SDK.
    AppsFlyerAdRevenueManager::LogRevenue(banner);
    ASSERT_EQ(attribution->Revenues().size(), 1u);
    const auto& record = attribution->Revenues().front();
    EXPECT_EQ(record.data.monetizationNetwork, "APPLOVIN_EXCHANGE");
    // The impression has no field for the mediation network or the currency; LogRevenue adds both
    // itself.
    EXPECT_EQ(record.data.mediationNetwork, sdk::attribution::MediationNetwork::ApplovinMax);
    EXPECT_EQ(record.data.currencyIso4217Code, "USD");
    EXPECT_DOUBLE_EQ(record.data.eventRevenue, 0.0012);
    // The placement sent is "home" from the placement field, not "p1" from networkPlacement.
    EXPECT_EQ(record.parameters, (Parameters{{"ad_unit", "banner-unit"}, {"ad_type", "BANNER"}, {"placement", "home"}}));
}

}  // namespace
}  // namespace consent_test
