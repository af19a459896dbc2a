/*
 * Checks how long the consent flow holds back for the country lookup. The wait ends at once unless
 * the region is Brazilian and a lookup has begun; otherwise it ends when the lookup finishes or
 * the cap runs out. A local server withholds its reply so that a test decides when the lookup can
 * finish, and the wait's clock is advanced by hand through frames.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/objects/GameObject.h"
#include "tests/engine/net/TestServers.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using net_tests::LoopbackServer;

class BrazilLookupWaitTest : public ConsentTest {
protected:
    // A handle that is not running right after the start means the routine ended without waiting
    // for a frame.
    engine::Coroutine StartWait() { return Manager().StartCoroutine(ZeltaSDKManager::WaitForBrazilCountryLookup()); }

    // A geo-IP service at /slow that holds each answer (Brazil) until released or 10 s have passed.
    static LoopbackServer SlowGeoIpServer() {
        return LoopbackServer([](httplib::Server& s, LoopbackServer& self) {
            s.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
                self.HoldReply(std::chrono::seconds(10));
                // The country is sent in lower case on purpose; the cached code is expected as
                // "BR".
                res.set_content("loc=br\n", "text/plain");
            });
        });
    }
    // The consent's country lookup begun against url, with a timeout far beyond the tests' waits.
    void StartLookupAt(const std::string& url) {
        // The settings must be replaced before prefetching starts, so that the request goes to the
        // test server.
        ConsentSettings settings = ConsentSettings::Current();
        settings.geoIpUrl = url;
        settings.geoIpTimeoutSeconds = 30.0;
        ConsentSettings::Set(settings);
        world.CreateObject("LGPD").AddComponent<LGPDManager>().StartPrefetching();
    }
};

TEST_F(BrazilLookupWaitTest, OnlyABrazilianRegionWaits) {
    for (const char* region : {"US", "", "PT"}) {
        SetRegion(region);
        EXPECT_FALSE(StartWait().IsRunning()) << region;
    }
    // The region is compared without regard to case.
    SetRegion("br");
    EXPECT_TRUE(ZeltaSDKManager::IsLikelyBrazilLocale());
}

TEST_F(BrazilLookupWaitTest, ALookupThatNeverStartedDoesNotHoldConsentBack) {
    SetRegion("BR");
    // With a Brazilian region set, the missing lookup is the only reason left for the wait to end
    // at once.
    ASSERT_FALSE(LGPDManager::IsGeoIpCheckStarted());
    EXPECT_FALSE(StartWait().IsRunning());
}

TEST_F(BrazilLookupWaitTest, TheWaitEndsWhenTheLookupFinishes) {
    SetRegion("BR");
    LoopbackServer server = SlowGeoIpServer();
    StartLookupAt(server.Url("/slow"));

    engine::Coroutine wait = StartWait();
    // Ten frames of 0.1 s make 1 s, well under the 3 s cap, so the wait is still held by the
    // lookup alone.
    for (int i = 0; i < 10; ++i) world.StepFrame(0.1);
    EXPECT_TRUE(wait.IsRunning());
    server.ReleaseSlowReplies();
    ASSERT_TRUE(net_tests::PumpUntil(world, [] { return LGPDManager::IsGeoIpCheckFinished(); }));
    // The coroutine notices the finished lookup only when it is next resumed, hence one more
    // frame.
    world.Step();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(LGPDManager::cachedCountryCode(), std::optional<std::string>("BR"));
}

TEST_F(BrazilLookupWaitTest, ALookupThatHangsIsWaitedForOnlyUpToTheCap) {
    SetRegion("BR");
    LoopbackServer server = SlowGeoIpServer();
    // The frame counts below are chosen for this cap and have to change with it.
    ASSERT_DOUBLE_EQ(ConsentSettings::Current().brazilLookupWaitSeconds, 3.0);
    StartLookupAt(server.Url("/slow"));

    // Real time moves only with the frames here, so the request stays pending throughout.
    engine::Coroutine wait = StartWait();
    // 29 frames reach 2.9 s, just short of the cap; three more reach 3.2 s, which leaves room for
    // rounding in the 0.1 steps.
    for (int i = 0; i < 29; ++i) world.StepFrame(0.1);
    EXPECT_TRUE(wait.IsRunning());
    for (int i = 0; i < 3; ++i) world.StepFrame(0.1);
    EXPECT_FALSE(wait.IsRunning());
    // The lookup is still pending, so it was the cap that ended the wait.
    EXPECT_FALSE(LGPDManager::IsGeoIpCheckFinished());
    EXPECT_TRUE(world.logs().Contains("[Consent] Country lookup still running after 3 s; consent is asked without it."));
}

}  // namespace
}  // namespace consent_test
