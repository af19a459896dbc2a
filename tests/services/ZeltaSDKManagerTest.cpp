#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "persistence/DataModel.h"
#include "tests/engine/net/TestServers.h"
#include "tests/services/StartupFixture.h"

namespace startup_test {
namespace {

using ConsentStatus = sdk::consent::ConsentStatus;
using ZeltaSDK::DataModel;

// The update reports that consent is required, and the form then supplies the answer, so the value
// of granted reaches the start-up through canRequestAds.
void ScriptConsent(LocalConsentService& service, bool granted) {
    LocalConsentService::UpdateScript update;
    update.status = ConsentStatus::Required;
    LocalConsentService::FormScript form;
    form.canRequestAds = granted;
    service.ScriptUpdate(update);
    service.ScriptForm(form);
}

class StartOrder : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartOrder, TheVendorsStartInOrderBehindTheConsentDecision) {
    const bool granted = GetParam();
    ScriptConsent(*consent, granted);
    Init();
    // This marker splits the timeline: entries before it were made inside Init, entries after it
    // in later frames.
    timeline->Add("Init returned");
    ASSERT_TRUE(RunStartup());

    // With granted true the values after the decision read tracking on, consent on, do-not-sell
    // off; with false they read off, off, on. Do-not-sell is the opposite of consent.
    const std::vector<std::string> expected = {
        "mediation SetSdkKey",
        "social Init",
        "consent Update",
        "Init returned",
        "social tracking off",  // the social SDK is up before the decision, tracking off
        std::string("social tracking ") + OnOff(granted),
        std::string("mediation consent ") + OnOff(granted),
        std::string("mediation do-not-sell ") + OnOff(!granted),
        "mediation InitializeSdk",
        "attribution InitSDK",
        "attribution StartSDK",
    };
    // Comparing the full list also catches a repeated or additional call, which a search for
    // single entries would miss.
    EXPECT_EQ(timeline->entries, expected);
    const char* flag = granted ? "True" : "False";
    EXPECT_TRUE(world.logs().Contains(std::string("[Consent] Android final state — UMP=") + flag + ", consent=" + flag));

    // The keys come from the configuration asset and go to the SDKs only.
    const auto config = ZeltaConfig::GetInstance();
    ASSERT_TRUE(config);
    // Two empty keys would compare equal below, so the checks on delivery mean something only for
    // keys with content.
    ASSERT_FALSE(config->AppLovinKey.empty());
    ASSERT_FALSE(config->AppsflyerDevKey.empty());
    EXPECT_EQ(mediation->SdkKey(), config->AppLovinKey);
    EXPECT_EQ(attribution->DevKey(), config->AppsflyerDevKey);
    EXPECT_EQ(attribution->AppId(), config->AppStoreAppId);
    EXPECT_FALSE(world.logs().Contains(config->AppLovinKey));
    EXPECT_FALSE(world.logs().Contains(config->AppsflyerDevKey));

    // The ad SDK reports ready: the first loads use the Android ad units of the asset.
    EXPECT_TRUE(ZeltaSDK::AdManager::isSdkReady());
    bool interstitialLoaded = false;
    // The recorded call has to match in full, name and unit together, so a load with another ad
    // unit does not count.
    for (const auto& call : mediation->Calls())
        interstitialLoaded |= call == "LoadInterstitial " + config->ANDROIDApplovinIntersititialUnitId;
    EXPECT_TRUE(interstitialLoaded);

    // The remote configuration answers once.
    ASSERT_TRUE(world.StepUntil([this] { return !answers.empty(); }, 600));
    // A few frames after the first answer, a second one would show in the count.
    world.Step(5);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].isSuccess);
}

INSTANTIATE_TEST_SUITE_P(Consent, StartOrder, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Granted" : "Refused"; });

TEST_F(StartupTest, OnABrazilianDeviceConsentWaitsForTheLookupAndTheBrazilRuleReachesTheAdSdk) {
    SetRegion("BR");
    // The reply is held for up to ten seconds, or until ReleaseSlowReplies, and then fails with
    // status 500. The lookup therefore stays open while the test looks at the waiting start-up,
    // and finishes without having learned a country from the server.
    net_tests::LoopbackServer server([](httplib::Server& s, net_tests::LoopbackServer& self) {
        s.Get("/trace", [&self](const httplib::Request&, httplib::Response& res) {
            self.HoldReply(std::chrono::seconds(10));
            res.status = 500;
        });
    });
    ConsentSettings settings = ConsentSettings::Current();
    settings.geoIpUrl = server.Url("/trace");
    // The time limit is longer than the ten-second hold, so the lookup ends through the server's
    // reply and not through its own timeout. The settings must be stored before the lookup
    // component is created, because the check starts with it.
    settings.geoIpTimeoutSeconds = 30.0;
    ConsentSettings::Set(settings);
    // The consent vendor fails: outside a confirmed country that is no consent before the Brazil rule.
    LocalConsentService::UpdateScript update;
    update.outcome = LocalConsentService::UpdateScript::Outcome::Fails;
    consent->ScriptUpdate(update);

    LGPDManager& lookup = world.CreateObject("LGPD").AddComponent<LGPDManager>();
    ZeltaSDKManager& sdk = CreateSdk(true, &lookup);
    EXPECT_TRUE(LGPDManager::IsGeoIpCheckStarted());  // started when the component was created
    Init(sdk);
    // In StartOrder the consent update comes before Init returns; here ten frames pass without it,
    // which shows that the start-up is waiting for the lookup.
    world.Step(10);
    EXPECT_FALSE(timeline->Has("consent Update"));

    server.ReleaseSlowReplies();
    ASSERT_TRUE(net_tests::PumpUntil(world, [] { return LGPDManager::IsGeoIpCheckFinished(); }));
    ASSERT_TRUE(RunStartup());
    EXPECT_TRUE(timeline->Has("consent Update"));
    // The vendor's failure leaves the general consent flag false, while the Brazil rule gives the
    // ad SDK consent true and do-not-sell false. The two values are separate and must not be
    // merged.
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
    // The optional tells a value that was delivered from one that was never set.
    EXPECT_EQ(mediation->HasUserConsent(), std::optional<bool>(true));
    EXPECT_EQ(mediation->DoNotSell(), std::optional<bool>(false));
    EXPECT_TRUE(world.logs().Contains("LGPD: Brazil detected. Manual consent set to TRUE."));
}

TEST_F(StartupTest, TheAttributionSdkStartsOnce) {
    Init();
    ASSERT_TRUE(RunStartup());
    // The start-up routine has already made this call itself, so this one is the second and must
    // be skipped.
    Sdk().InitAppflyer();
    EXPECT_TRUE(world.logs().Contains("[Consent] InitAppflyer called twice — skipping duplicate init."));
    int inits = 0;
    for (const auto& e : timeline->entries) inits += e == "attribution InitSDK";
    EXPECT_EQ(inits, 1);
}

TEST_F(StartupTest, WithoutTheAttributionReferenceAdsStillStart) {
    ZeltaSDKManager& sdk = CreateSdk(false);
    Init(sdk);
    ASSERT_TRUE(RunStartup());
    EXPECT_TRUE(world.logs().Contains("[Consent] appsFlyerManager field is not assigned on ZeltaSDKManager — AppsFlyer init skipped."));
    EXPECT_TRUE(timeline->Has("mediation InitializeSdk"));
    EXPECT_FALSE(attribution->IsInitialised());
}

TEST_F(StartupTest, InitMakesTheSessionIdentityAndCountsTheFirstSessionOfTheDay) {
    // The test clock stands at 1 January 2026, local time.
    struct Case {
        int32_t storedDay;
        bool first;
        int32_t activeDays;
    };
    // Days are stored as year, month and day in one number. A stored 20251231 differs from
    // 20260101, so the session is the first of the day and the count goes from 4 to 5; a stored
    // 20260101 is the same day, so the count stays 4.
    for (const Case& c : {Case{20251231, true, 5}, Case{20260101, false, 4}}) {
        SCOPED_TRACE(c.storedDay);
        DataModel::PreviousDayIndex().SetValue(c.storedDay);
        DataModel::NumberOfActiveDays().SetValue(4);
        // The second round needs a fresh start, since a further component destroys itself while an
        // earlier one is registered. The stored values are written before this reset and have to
        // survive it.
        ForgetStartupState();
        ZeltaSDKManager& sdk = CreateSdk();
        Init(sdk);
        EXPECT_EQ(sdk.isFirstSession, c.first);
        EXPECT_EQ(DataModel::NumberOfActiveDays().Value(), c.activeDays);
        EXPECT_EQ(DataModel::PreviousDayIndex().Value(), 20260101);
        EXPECT_EQ(sdk.GetStartTime(), engine::DateTime::Now());
        ASSERT_FALSE(sdk.sessionID.empty());
        EXPECT_EQ(sdk.sessionID.find_first_not_of("0123456789"), std::string::npos);
        // The digits are read into a wider type than the 32-bit range being checked, so an id
        // somewhat too large fails the comparison below instead of throwing here. The upper limit
        // is one below the largest int32_t.
        const long long id = std::stoll(sdk.sessionID);
        EXPECT_GE(id, 1000);
        EXPECT_LE(id, 2147483646);
    }
    // Both runs' remote configurations answer; nothing is left pending.
    EXPECT_TRUE(world.StepUntil([this] { return answers.size() == 2; }, 600));
}

TEST_F(StartupTest, ASecondStartUpComponentDestroysItselfAndTheFirstSurvivesSceneLoads) {
    ZeltaSDKManager& first = Sdk();
    ZeltaSDKManager& second = CreateSdk();
    // The plain reference dangles once the component has destroyed itself during the step, so
    // afterwards only this Ref may be asked about it.
    engine::Ref<ZeltaSDKManager> secondRef(second);
    world.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ZeltaSDKManager::instance(), &first);
    EXPECT_EQ(first.gameObject().scene()->name(), "DontDestroyOnLoad");

    Init();
    // The callback of the second call is dropped as well, which is why a single answer is expected
    // below.
    Init();  // the game manager starts it once; a second call changes nothing
    EXPECT_TRUE(world.logs().Contains("[ZeltaSDKManager] Init called twice — skipping."));
    int socialInits = 0;
    for (const auto& e : timeline->entries) socialInits += e == "social Init";
    EXPECT_EQ(socialInits, 1);
    EXPECT_TRUE(world.StepUntil([this] { return !answers.empty(); }, 600));
    world.Step(5);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(StartupTest, AtQuitTheSessionEndsWithItsLengthAndTheGameContext) {
    AmplitudeManager::InitSDK("k", "");
    Init();
    ASSERT_TRUE(RunStartup());
    // The session lasts 40.5 seconds plus the start-up frames, and the event must report 40: the
    // fraction is cut off, not rounded up.
    world.clock().Advance(40.5);

    // Only events after this index belong to the quit.
    const size_t from = analytics->Events().size();
    world.runtime().Quit();
    const auto events = EventsSince(from);
    ASSERT_FALSE(events.empty());
    const auto& end = events.back();
    EXPECT_EQ(end.name, "SessionEnd");
    const AmplitudeManager::Params expected{{"first_daily_session", true},
                                            {"session_id", Sdk().sessionID},
                                            {"session_duration", int32_t{40}},
                                            {"session_end_reason", "-"},
                                            {"game_context", ""}};
    EXPECT_EQ(end.properties, expected);
    ASSERT_GE(analytics->Calls().size(), 2u);
    // The upload has to be the last call, after SessionEnd was logged, or the event would not be
    // part of it.
    EXPECT_EQ(analytics->Calls().back().kind, sdk::analytics::LocalAnalyticsClient::Call::Kind::UploadEvents);
    // Attribution measures from its own start, a few frames after Init.
    bool quitTime = false;
    // About 40 seconds since the attribution start fall into the 30 to 45 range named in the
    // event.
    for (const auto& e : attribution->Events()) quitTime |= e.name == "quittime_30_45";
    EXPECT_TRUE(quitTime);

    // The names of the level manager's contexts.
    LevelManager& levels = world.CreateObject("LevelManager").AddComponent<LevelManager>();
    struct Case {
        int32_t context;
        const char* name;
    };
    // The last row has a context without a name and must give an empty text, the same as when
    // there is no level manager.
    for (const Case& c : {Case{0, "main_menu"}, Case{1, "in_level"}, Case{2, "end_level_success"}, Case{3, "end_level_fail"},
                          Case{7, ""}}) {
        levels.game_context = c.context;
        // The quit handler is called directly, and each call logs another SessionEnd, so the
        // newest event belongs to the current row.
        Sdk().OnApplicationQuit();
        EXPECT_EQ(analytics->Events().back().properties.Find("game_context")->Text(), c.name) << c.context;
    }
}

TEST_F(StartupTest, AQuitBeforeInitEndsNoSession) {
    AmplitudeManager::InitSDK("k", "");
    Sdk();
    // Time passes so that a session, had one been open, would have had a length to report.
    world.clock().Advance(10);
    const size_t from = analytics->Events().size();
    world.runtime().Quit();
    for (const auto& e : EventsSince(from)) EXPECT_NE(e.name, "SessionEnd");
}

}  // namespace
}  // namespace startup_test
