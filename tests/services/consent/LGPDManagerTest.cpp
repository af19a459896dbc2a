/*
 * Runs the country lookup against a local HTTP server and checks which country, if any, is kept
 * and how the region questions are answered from it. Each path of the server stands for one kind
 * of reply. A test points the settings at a path, starts the lookup on its component and pumps
 * frames until the static finished flag is set. Where no country was found, the Brazil and GDPR
 * questions fall back to the device region.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/ProcessState.h"
#include "tests/engine/net/TestServers.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using net_tests::LoopbackServer;
using net_tests::PumpUntil;

// The lookup endpoint's replies by path.
void Routes(httplib::Server& s, LoopbackServer& self) {
    s.Get("/trace", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fl=29f1\nh=geo.example\nip=203.0.113.7\nts=1767268800.1\nvisit_scheme=https\nloc=de\ntls=TLSv1.3\n",
                        "text/plain");
    });
    s.Get("/crlf", [](const httplib::Request&, httplib::Response& res) { res.set_content("ip=203.0.113.7\r\nloc=br\r\n", "text/plain"); });
    // The line location=de begins with the same three letters as the wanted key, so a match on
    // "loc" without the equals sign would wrongly find a country here.
    s.Get("/noloc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fl=29f1\nip=203.0.113.7\nlocation=de\n", "text/plain");
    });
    s.Get("/malformed", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ip=203.0.113.7\nloc=<b>d3</b>\nloc=us\n", "text/plain");
    });
    // The body holds a valid country on purpose: the 503 status alone must be enough to reject it.
    s.Get("/error", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("loc=de\n", "text/plain");
    });
    s.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
        self.HoldReply(std::chrono::seconds(10));
        res.set_content("loc=de\n", "text/plain");
    });
}

class LGPDManagerTest : public ConsentTest {
protected:
    // Starts from a copy of the current settings so that only the address changes and the time-out
    // keeps its value.
    void UseEndpoint(const std::string& url) {
        ConsentSettings settings = ConsentSettings::Current();
        settings.geoIpUrl = url;
        ConsentSettings::Set(settings);
    }
    // Runs the lookup on its component until it has finished.
    void Lookup(const std::string& url) {
        UseEndpoint(url);
        lgpd().StartPrefetching();
        // Eight seconds is only the limit for a lookup that hangs; the wait ends as soon as the
        // finished flag is set.
        ASSERT_TRUE(PumpUntil(world, [] { return LGPDManager::IsGeoIpCheckFinished(); }, 8.0));
    }
    LGPDManager& lgpd() {
        if (!lgpd_) lgpd_ = &world.CreateObject("LGPD").AddComponent<LGPDManager>();
        return *lgpd_;
    }

private:
    // Borrowed from the object in the world. Destroying that object does not clear this pointer,
    // so lgpd() must not be called afterwards.
    LGPDManager* lgpd_ = nullptr;
};

TEST_F(LGPDManagerTest, TheLocLineOfAMultiLineReplyGivesTheCountry) {
    LoopbackServer server(Routes);
    SetRegion("BR");
    Lookup(server.Url("/trace"));
    EXPECT_EQ(LGPDManager::cachedCountryCode(), std::optional<std::string>("DE"));
    EXPECT_TRUE(world.logs().Contains("LGPD GeoIP: Country resolved as DE"));
    // The lookup outranks the device region.
    EXPECT_FALSE(LGPDManager::IsBrazil());
    EXPECT_TRUE(LGPDManager::IsInGDPRRegion());
    EXPECT_FALSE(world.logs().Contains("RegionInfo fallback"));
}

TEST_F(LGPDManagerTest, LineEndingsAroundTheCodeAreTrimmed) {
    LoopbackServer server(Routes);
    Lookup(server.Url("/crlf"));
    EXPECT_EQ(LGPDManager::cachedCountryCode(), std::optional<std::string>("BR"));
    EXPECT_TRUE(LGPDManager::IsBrazil());
}

TEST_F(LGPDManagerTest, AReplyWithoutALocLineLeavesTheCountryToTheDeviceRegion) {
    LoopbackServer server(Routes);
    SetRegion("br");
    Lookup(server.Url("/noloc"));
    EXPECT_EQ(LGPDManager::cachedCountryCode(), std::nullopt);
    EXPECT_TRUE(LGPDManager::IsBrazil());
    EXPECT_TRUE(world.logs().Contains("LGPD: Geo-IP pending/failed. Using RegionInfo fallback."));
    EXPECT_FALSE(LGPDManager::IsInGDPRRegion());
    EXPECT_TRUE(world.logs().Contains("GDPR: Geo-IP pending/failed. Using RegionInfo fallback."));
    // The region is read anew for each question: after the same failed lookup, changing it to se
    // turns the GDPR answer to true, and an empty region makes both answers false.
    SetRegion("se");
    EXPECT_TRUE(LGPDManager::IsInGDPRRegion());
    SetRegion("");
    EXPECT_FALSE(LGPDManager::IsBrazil());
    EXPECT_FALSE(LGPDManager::IsInGDPRRegion());
}

TEST_F(LGPDManagerTest, AMalformedCodeIsIgnoredAndNotEchoed) {
    LoopbackServer server(Routes);
    Lookup(server.Url("/malformed"));
    // Only the first loc= line counts, and it is not a country code.
    EXPECT_EQ(LGPDManager::cachedCountryCode(), std::nullopt);
    EXPECT_TRUE(world.logs().Contains("LGPD GeoIP: The reply's loc= value is not a two-letter country code; it is ignored."));
    EXPECT_FALSE(world.logs().Contains("<b>"));
    // Without a country from the lookup nothing is confirmed, so this stays false whatever the
    // device region says.
    EXPECT_FALSE(LGPDManager::IsOutsideGDPRByLookup());
}

TEST_F(LGPDManagerTest, FailedLookupsEndWithAWarningAndNoCountry) {
    LoopbackServer server(Routes);
    struct Case {
        const char* path;
        const char* warning;
    };
    // The slow reply outlasts the shipped 2 s time-out.
    for (const Case& c : {Case{"/error", "LGPD GeoIP: Request failed - HTTP/1.1 503 Service Unavailable"},
                          Case{"/slow", "LGPD GeoIP: Request failed - Request timeout"}}) {
        SCOPED_TRACE(c.path);
        // The lookup runs once per run, so the second case needs fresh process state to send a
        // request at all. The reset comes before Lookup, which then sets the endpoint on the fresh
        // settings.
        engine::testing::ResetProcessState();
        ASSERT_DOUBLE_EQ(ConsentSettings::Current().geoIpTimeoutSeconds, 2.0);
        Lookup(server.Url(c.path));
        EXPECT_EQ(LGPDManager::cachedCountryCode(), std::nullopt);
        EXPECT_TRUE(world.logs().Contains(c.warning));
    }
}

TEST_F(LGPDManagerTest, TheLookupRunsOncePerRunAndEndsWithItsComponent) {
    // Atomic because the server's handler counts on its own thread while the test reads the value.
    std::atomic<int> asked{0};
    LoopbackServer server([&asked](httplib::Server& s, LoopbackServer& self) {
        s.Get("/slow", [&self, &asked](const httplib::Request&, httplib::Response& res) {
            ++asked;
            self.HoldReply(std::chrono::seconds(10));
            res.set_content("loc=de\n", "text/plain");
        });
    });
    UseEndpoint(server.Url("/slow"));
    lgpd().StartPrefetching();
    lgpd().StartPrefetching();
    EXPECT_TRUE(LGPDManager::IsGeoIpCheckStarted());
    ASSERT_TRUE(PumpUntil(world, [&] { return asked.load() > 0; }));
    // The condition never holds, so this simply runs frames for 0.2 seconds and its result is
    // ignored. It gives a second request, had the second start sent one, time to reach the server.
    PumpUntil(world, [] { return false; }, 0.2);
    EXPECT_EQ(asked.load(), 1);
    EXPECT_FALSE(LGPDManager::IsGeoIpCheckFinished());

    // The object is destroyed while the reply is still held back. The finished flag must turn true
    // all the same, or code that waits for it would wait forever.
    engine::Object::Destroy(&lgpd().gameObject());
    world.Step();
    EXPECT_TRUE(LGPDManager::IsGeoIpCheckFinished());
    EXPECT_EQ(LGPDManager::cachedCountryCode(), std::nullopt);
}

TEST_F(LGPDManagerTest, OnlyTwoAsciiLettersMakeACountryCode) {
    // An empty second value means the text is refused. Blanks and line ends around the code are
    // trimmed, but one between the letters is not. The bytes C3 84 are a single non-ASCII letter
    // in UTF-8; the literal is split after them because B would otherwise be read as part of the
    // hex escape.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de", "DE"}, {" br \r", "BR"}, {"Us", "US"}, {"USA", ""}, {"d3", ""}, {"", ""},
        {"a", ""},    {"\xC3\x84" "B", ""}, {"d e", ""}, {"..", ""},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(LGPDManager::NormaliseCountryCode(text), code) << text;
}

}  // namespace
}  // namespace consent_test
