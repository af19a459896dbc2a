/*
 * Fetches experiment flags from a local HTTP server and checks what is stored, what a lookup
 * returns and what is reported to analytics. Settings and key come first, then Init, then the
 * fetch, which is pumped until it counts as fetched. A failed or skipped fetch counts as fetched
 * too, with nothing stored, so callers are released and lookups give their defaults. Stored flags
 * and the fetched state are static, which is why tests with several cases reset the process state
 * in between.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>

#include "engine/testing/ProcessState.h"
#include "services/ServicesFixture.h"
#include "tests/engine/net/TestServers.h"

using namespace services_test;
using net_tests::LoopbackServer;
using net_tests::PumpUntil;

namespace {

// What the evaluation endpoint saw.
struct Seen {
    // Guards the strings below: the handler writes them on the server's thread and the test reads
    // them on its own.
    std::mutex mutex;
    std::string authorization, contentType, body;
};

class AmplitudeExperimentManagerTest : public ServicesTest {
protected:
    AmplitudeExperimentManagerTest() {
        analytics->SetDeviceId("dev-1");
        AmplitudeManager::InitSDK("analytics-key", "");
    }

    // With experimentKey left empty the request still goes out on the key given to Init. When it
    // is set, it is the one sent: the first test passes both and finds experiment-key in the
    // header.
    void Configure(const LoopbackServer& server, std::string experimentKey = "") {
        ServicesSettings settings;
        settings.experimentEndpoint = server.Url("/v1/vardata");
        settings.experimentKey = std::move(experimentKey);
        // Short, so that the case whose reply is held for ten seconds ends quickly in a time-out.
        settings.experimentTimeoutSeconds = 0.3;
        ServicesSettings::Set(settings);
    }

    // Init and a fetch that is run until it ends; returns whether the completion ran.
    bool Fetch() {
        AmplitudeExperimentManager::Init("analytics-key");
        bool completed = false;
        AmplitudeExperimentManager::FetchVariants([&] { completed = true; });
        // Waits for the fetched state, not for the completion. The returned flag thus tells
        // whether the completion had run by the time the fetch counted as ended.
        EXPECT_TRUE(PumpUntil(world, [&] { return AmplitudeExperimentManager::IsFetched(); }));
        return completed;
    }

    size_t Exposures() const {
        size_t n = 0;
        // The comparison adds 1 for a matching name and 0 otherwise.
        for (const auto& e : analytics->Events()) n += e.name == "Experiment Exposure";
        return n;
    }
};

TEST_F(AmplitudeExperimentManagerTest, AFlagMapIsStoredAndTheFirstLookupOfAnExperimentIsReported) {
    Seen seen;
    LoopbackServer server([&](httplib::Server& s, LoopbackServer&) {
        s.Post("/v1/vardata", [&](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(seen.mutex);
                seen.authorization = req.get_header_value("Authorization");
                seen.contentType = req.get_header_value("Content-Type");
                seen.body = req.body;
            }
            // Only f1 and f4 are usable. f2 is a bare string instead of an object and f3 has an
            // empty key, so both are left out; the number 2 in f4 is kept as the text "2".
            res.set_content(R"({"f1": {"key": "on", "expKey": "exp-1"}, "f2": "plain", "f3": {"key": "", "expKey": "e"},)"
                            R"( "f4": {"key": 2, "expKey": "exp-4", "payload": null}})",
                            "application/json");
        });
    });
    Configure(server, "experiment-key");
    // Before the fetch has ended every lookup answers its default, even for a key it will bring.
    EXPECT_EQ(AmplitudeExperimentManager::GetVariant("f1", "off"), "off");
    EXPECT_TRUE(world.logs().Contains("[ExperimentManager] GetVariant(f1) called before fetch complete - returning default: off"));
    ASSERT_TRUE(Fetch());
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.authorization, "Api-Key experiment-key");
        EXPECT_EQ(seen.contentType, "application/json");
        EXPECT_EQ(seen.body, R"({"device_id":"dev-1"})");
    }
    const auto& stored = AmplitudeExperimentManager::Experiments();
    // The entries keep the order of the reply. With f2 and f3 dropped, index 1 is f4.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].first, "f1");
    EXPECT_EQ(stored[1].second.Value, "2");
    EXPECT_TRUE(world.logs().Contains("[ExperimentManager] Fetch complete - 2 experiment(s) loaded"));
    EXPECT_TRUE(world.logs().Contains("[ExperimentManager]   f1 = on (expKey: exp-1)"));

    // Three lookups lead to one exposure: the first f1 is reported, the repeated f1 is not, and f2
    // was never stored, so it yields its default and reports nothing.
    EXPECT_EQ(AmplitudeExperimentManager::GetVariant("f1", "off"), "on");
    EXPECT_EQ(AmplitudeExperimentManager::GetVariant("f1", "off"), "on");
    EXPECT_EQ(AmplitudeExperimentManager::GetVariant("f2", "off"), "off");
    ASSERT_EQ(Exposures(), 1u);
    EXPECT_EQ(analytics->Events().back().properties,
              (AmplitudeManager::Params{{"experiment_key", "f1"}, {"variant", "on"}}));
    // The keys go to the vendors only, never to the log.
    for (const auto& entry : world.logs().entries) {
        EXPECT_EQ(entry.text.find("experiment-key"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("analytics-key"), std::string::npos) << entry.text;
    }
}

TEST_F(AmplitudeExperimentManagerTest, EveryFailureEndsFetchedWithoutEntriesAndItsOwnError) {
    struct Case {
        const char* what;
        std::function<void(httplib::Server&, LoopbackServer&)> routes;
        const char* error;
    };
    const Case cases[] = {
        {"401",
         [](httplib::Server& s, LoopbackServer&) {
             s.Post("/v1/vardata", [](const httplib::Request&, httplib::Response& res) {
                 res.status = 401;
                 res.set_content(R"({"error":"invalid key"})", "application/json");
             });
         },
         "[ExperimentManager] Fetch failed: Unauthorized"},
        {"malformed body",
         [](httplib::Server& s, LoopbackServer&) {
             s.Post("/v1/vardata", [](const httplib::Request&, httplib::Response& res) {
                 res.set_content(R"({"f1": {"key": "on", )", "application/json");
             });
         },
         "[ExperimentManager] Parse error: "},
        {"not an object",
         [](httplib::Server& s, LoopbackServer&) {
             s.Post("/v1/vardata", [](const httplib::Request&, httplib::Response& res) { res.set_content("[1]", "application/json"); });
         },
         "[ExperimentManager] Parse error: the reply is not a JSON object"},
        {"no answer",
         [](httplib::Server& s, LoopbackServer& self) {
             s.Post("/v1/vardata", [&self](const httplib::Request&, httplib::Response& res) {
                 self.HoldReply(std::chrono::seconds(10));
                 res.set_content("{}", "application/json");
             });
         },
         "[ExperimentManager] Fetch error: Request timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fetched state is static and stays true after a case. Without the reset, the wait in
        // Fetch would be met at once by the previous case's result.
        engine::testing::ResetProcessState();
        world.logs().Clear();
        LoopbackServer server(c.routes);
        Configure(server);
        // The completion runs after a failure as well, so code waiting for it is not left hanging.
        EXPECT_TRUE(Fetch());
        EXPECT_TRUE(AmplitudeExperimentManager::Experiments().empty());
        const auto errors = world.logs().Texts(engine::LogLevel::Error);
        // Exactly one error per failure: a time-out, for instance, must not be logged a second
        // time as a parse error.
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. It leaves room for the parser's own wording after "Parse error: ".
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_TRUE(world.logs().Contains("[ExperimentManager] Fetch complete - 0 experiment(s) loaded"));
        EXPECT_EQ(AmplitudeExperimentManager::GetVariant("f1", "off"), "off");
        EXPECT_TRUE(world.logs().Contains("[ExperimentManager] GetVariant(f1) - not found, returning default: off"));
    }
}

TEST_F(AmplitudeExperimentManagerTest, WithoutAKeyOrADeviceIdNothingIsRequested) {
    LoopbackServer server([](httplib::Server& s, LoopbackServer&) {
        s.Post("/v1/vardata", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    });
    Configure(server);
    AmplitudeExperimentManager::Init("");
    bool completed = false;
    AmplitudeExperimentManager::FetchVariants([&] { completed = true; });
    // Checked without stepping a frame: with nothing to request, the completion runs inside the
    // call.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(AmplitudeExperimentManager::IsFetched());

    // A device id that cannot be read at the retry counts as none.
    engine::testing::ResetProcessState();
    analytics->SetDeviceId("");
    AmplitudeExperimentManager::Init("analytics-key");
    analytics->ScriptDeviceIdThrows(true);
    // The empty id makes the fetch ask for it again, and this time reading it throws. The
    // exception must not get out of the call, and a null completion has to be accepted.
    AmplitudeExperimentManager::FetchVariants(nullptr);
    EXPECT_TRUE(world.logs().Contains("[ExperimentManager] DeviceId retry result: "));
    // One message from each half of the test: the first without a key, the second without a device
    // id.
    EXPECT_EQ(world.logs().Count("[ExperimentManager] API key or device ID is not set - skipping fetch."), 2u);
    EXPECT_TRUE(AmplitudeExperimentManager::IsFetched());
    // Gives a request that was wrongly started some frames to go out before the hits are counted.
    world.Step(5);
    EXPECT_EQ(server.hits.load(), 0);
}

}  // namespace
