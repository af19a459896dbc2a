/*
 * Checks how the ad context stored by LogAdEvent ends up in the show, click, complete and fail
 * events sent later. The fixture starts analytics first, then each test stores contexts, sends ad
 * events and reads the newest recorded event back from the local client. The stored context is
 * kept apart by ad format, so a test can fill one format and look for leaks into another.
 */
#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

using namespace services_test;
using Params = AmplitudeManager::Params;

namespace {

class AdContextTest : public ServicesTest {
protected:
    // Events sent before InitSDK are dropped, so without this call Last() would have nothing to
    // read.
    AdContextTest() { AmplitudeManager::InitSDK("k", ""); }
    // Needs at least one recorded event, because back() on an empty list is undefined.
    const Params& Last() const { return analytics->Events().back().properties; }
    const std::string& LastName() const { return analytics->Events().back().name; }
};

TEST_F(AdContextTest, TheLatestContextOfAFormatIsReportedByEveryLaterAdEventOfThatFormat) {
    AmplitudeManager::LogAdEvent("get_items", "tazer", AdTypeParam::Rewarded);
    // Replaces the rewarded context of the line before. The interstitial call that follows must
    // leave it alone, so rewarded events carry level_fail and replay.
    AmplitudeManager::LogAdEvent("level_fail", "replay", AdTypeParam::Rewarded);
    AmplitudeManager::LogAdEvent("in_level", "-", AdTypeParam::Interstitial);
    const Params context{{"context", "level_fail"}, {"reward", "replay"}, {"ad_type", "video"}};

    AmplitudeManager::SendAdShowEvent("AppLovin", "unit-1", AdTypeParam::Rewarded);
    Params show = context;
    show.Set("provider", "AppLovin");
    show.Set("ad_unit_id", "unit-1");
    show.Set("ad_impression_id", -1);
    show.Set("duration", -1.0f);
    EXPECT_EQ(LastName(), "AdShow");
    EXPECT_EQ(Last(), show);

    // True gives AdClick and false AdComplete, with the same parameters.
    for (bool click : {true, false}) {
        AmplitudeManager::SendAdClickRCompleteEvent(click, "AppLovin", 0.0125, "unit-1", AdTypeParam::Rewarded);
        Params expected = context;
        expected.Set("provider", "AppLovin");
        expected.Set("revenue", 0.0125f);
        expected.Set("ad_unit_id", "unit-1");
        expected.Set("ad_impression_id", -1);
        expected.Set("duration", -1.0f);
        EXPECT_EQ(LastName(), click ? "AdClick" : "AdComplete");
        EXPECT_EQ(Last(), expected);
    }

    AmplitudeManager::SendAdFailedEvent("AppLovin", -5001, AdTypeParam::Rewarded);
    // A failure carries the error code as its reason, but no ad unit or impression id.
    Params fail = context;
    fail.Set("provider", "AppLovin");
    fail.Set("duration", -1.0f);
    fail.Set("reason", -5001);
    EXPECT_EQ(LastName(), "AdFail");
    EXPECT_EQ(Last(), fail);

    // The events worked on copies: the stored contexts are as LogAdEvent left them.
    EXPECT_EQ(AmplitudeManager::StoredAdContext(AdTypeParam::Rewarded, false), context);
    EXPECT_EQ(AmplitudeManager::StoredAdContext(AdTypeParam::Rewarded, true), context);
    EXPECT_EQ(AmplitudeManager::StoredAdContext(AdTypeParam::Interstitial, false)->Find("context")->Text(), "in_level");
}

TEST_F(AdContextTest, AFormatWithoutContextCarriesOnlyItsOwnParametersAndUnknownFormatsAreIgnored) {
    // The value 7 is none of the three formats checked below, so nothing may be stored under them.
    AmplitudeManager::LogAdEvent("x", "y", static_cast<AdTypeParam>(7));
    for (auto format : {AdTypeParam::Rewarded, AdTypeParam::Interstitial, AdTypeParam::Banner})
        EXPECT_FALSE(AmplitudeManager::StoredAdContext(format, false).has_value());
    AmplitudeManager::SendAdShowEvent("AppLovin", "unit-2", AdTypeParam::Interstitial);
    EXPECT_EQ(Last(), (Params{{"provider", "AppLovin"}, {"ad_unit_id", "unit-2"}, {"ad_impression_id", -1}, {"duration", -1.0f}}));

    AmplitudeManager::LogAdEvent("in_level", "-", AdTypeParam::Banner);
    AmplitudeManager::SendAdClickRCompleteEvent(false, "AppLovin", 0.001, "banner-1", AdTypeParam::Banner);
    EXPECT_EQ(Last().Find("ad_type")->Text(), "banner");
    EXPECT_EQ(Last().Find("context")->Text(), "in_level");
}

}  // namespace
