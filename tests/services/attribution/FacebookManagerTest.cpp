/*
 * Runs FacebookManager against an in-memory SocialClient and checks what reaches the SDK and in
 * which order: start, activation, the tracking switch, app events and the pause while the SDK
 * shows its own interface. When the SDK is not up yet, Init merely asks it to start; the answer
 * comes on a later world step, and a consent decision taken meanwhile is held until then.
 * Decisions arrive through ApplyConsent, the consent routine or a bus event, and all three show up
 * in the same recorded tracking calls. The clients and the time scale are shared by the whole
 * process, so tests replace or restore them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "engine/time/Time.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using Kind = LocalSocialClient::Call::Kind;
using sdk::social::AppEventParameters;

// The tests fill this by position in braces, so swapping two of the string members would still
// compile and silently shift the values.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0.0;
};

class FacebookManagerTest : public ConsentTest {
protected:
    // The time scale outlives the fixture, so it is put back to 1 in case a test ends while the
    // game is frozen.
    ~FacebookManagerTest() override { engine::Time::SetTimeScale(1.0f); }
    // The tracking switch's values, in the order they were set.
    std::vector<bool> TrackingCalls() const {
        std::vector<bool> out;
        for (const auto& c : social->Calls())
            if (c.kind == Kind::SetAdvertiserTrackingEnabled) out.push_back(c.flag);
        return out;
    }
};

TEST_F(FacebookManagerTest, StartedBeforeTheDecisionTrackingStaysOffUntilConsent) {
    FacebookManager::Init();
    EXPECT_EQ(social->CallKinds(), std::vector<Kind>{Kind::Init});
    world.Step();
    // Activation comes before the tracking switch, and with no decision yet the switch is sent
    // explicitly as false instead of being left at the SDK's default.
    EXPECT_EQ(social->CallKinds(), (std::vector<Kind>{Kind::Init, Kind::ActivateApp, Kind::SetAdvertiserTrackingEnabled}));
    EXPECT_EQ(social->AdvertiserTrackingEnabled(), false);
    FacebookManager::ApplyConsent(true);
    EXPECT_EQ(TrackingCalls(), (std::vector<bool>{false, true}));
}

TEST_F(FacebookManagerTest, ADecisionTakenWhileTheSdkStartsIsAppliedWhenItIsReady) {
    FacebookManager::Init();
    FacebookManager::ApplyConsent(true);
    // The decision must not reach an SDK that is still starting, so the call list still holds the
    // start alone.
    EXPECT_EQ(social->CallKinds(), std::vector<Kind>{Kind::Init});
    world.Step();
    // One call, already true: the held decision replaces the initial false instead of following
    // it.
    EXPECT_EQ(TrackingCalls(), std::vector<bool>{true});
}

TEST_F(FacebookManagerTest, AnSdkAlreadyInitialisedIsActivatedAtOnce) {
    social->SetInitialized(true);
    FacebookManager::Init();
    // No world step is needed here, and no second Init is sent to an SDK that is already up.
    EXPECT_EQ(social->CallKinds(), (std::vector<Kind>{Kind::ActivateApp, Kind::SetAdvertiserTrackingEnabled}));
}

TEST_F(FacebookManagerTest, AFailedStartIsLoggedAndLaterCallsSkipTheSdk) {
    // The scripted start reports failure. After that neither consent nor an ad event may touch the
    // client, so the list stays at the one Init.
    social->ScriptInit({false, 0.0});
    FacebookManager::Init();
    world.Step();
    EXPECT_TRUE(world.logs().Contains("Failed to Initialize the Facebook SDK"));
    FacebookManager::ApplyConsent(true);
    FacebookManager::SendAdImpressionEvent(AdInfo{"u", "INTER", "net", "", "", 0.5});
    EXPECT_EQ(social->CallKinds(), std::vector<Kind>{Kind::Init});
}

TEST_F(FacebookManagerTest, TheConsentRoutineDecidesTheTrackingSwitch) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        // Each round needs forgotten consent state and new clients, or the second would see the
        // first round's decision and recorded calls.
        ForgetConsentState();
        social = std::make_shared<LocalSocialClient>();
        sdk::social::SocialClient::SetInstance(social);
        consent = std::make_shared<LocalConsentService>();
        sdk::consent::ConsentService::SetInstance(consent);
        LocalConsentService::UpdateScript update;
        update.status = ConsentStatus::Required;
        consent->ScriptUpdate(update);
        LocalConsentService::FormScript form;
        form.canRequestAds = granted;
        consent->ScriptForm(form);
        LGPDManager::SetLookupResultForTests("DE");
        FacebookManager::Init();
        StartConsent();
        world.Step(6);
        // The refused round expects false twice: once at activation and once for the decision,
        // which is sent even though the value does not change.
        EXPECT_EQ(TrackingCalls(), (std::vector<bool>{false, granted}));
        EXPECT_EQ(social->AdvertiserTrackingEnabled(), granted);
    }
}

TEST_F(FacebookManagerTest, AWithdrawalInTheSettingsTurnsTrackingOff) {
    social->SetInitialized(true);
    FacebookManager::Init();
    FacebookManager::ApplyConsent(true);
    Zelta::Events::ZeltaBus::Publish("adevents.revoke_ad_consent");
    EXPECT_EQ(TrackingCalls(), (std::vector<bool>{false, true, false}));
}

TEST_F(FacebookManagerTest, TheSdksOwnInterfaceFreezesTheGame) {
    FacebookManager::Init();
    world.Step();
    social->ShowGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    social->ShowGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FacebookManagerTest, AppEventsCarryTheirParameters) {
    social->SetInitialized(true);
    // The network name becomes ad_source while ad_platform is fixed; the two placements, "p1" and
    // "home", are not sent. The revenue travels as the "value" parameter, with valueToSum left
    // empty.
    FacebookManager::SendAdImpressionEvent(AdInfo{"banner-unit", "BANNER", "APPLOVIN_EXCHANGE", "p1", "home", 0.0012});
    FacebookManager::SendLevelEvent(12);
    FacebookManager::SendAdEvent("rewarded");
    FacebookManager::SendQuitTimeEvent(30, 45);
    const auto& events = social->AppEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "ad_impression");
    EXPECT_FALSE(events[0].valueToSum.has_value());
    EXPECT_EQ(events[0].parameters, (AppEventParameters{{"ad_platform", std::string("AppLovin")},
                                                         {"ad_source", std::string("APPLOVIN_EXCHANGE")},
                                                         {"ad_unit_name", std::string("banner-unit")},
                                                         {"ad_format", std::string("BANNER")},
                                                         {"value", 0.0012},
                                                         {"currency", std::string("USD")}}));
    EXPECT_EQ(events[1].name, "level_completion");
    EXPECT_EQ(events[1].parameters, (AppEventParameters{{"level", int32_t{12}}}));
    EXPECT_EQ(events[2].parameters, (AppEventParameters{{"ad_type", std::string("rewarded")}}));
    EXPECT_EQ(events[3].name, "game_quit_time");
    // Both numbers share one string parameter joined by an underscore: 30 and 45 give "30_45".
    EXPECT_EQ(events[3].parameters, (AppEventParameters{{"time", std::string("30_45")}}));
}

}  // namespace
}  // namespace consent_test
