/*
 * Runs ServerTimeService against a loopback HTTP server and checks what the process-wide clock in
 * ZeltaDateUtils reads afterwards. A fetch begins when the service's object is woken, so the
 * address and time-out are set while the object is inactive; the test then pumps world frames
 * until the awaiter held by the service completes. A good reply syncs the clock to the instant it
 * names, while a failure leaves it on the device's time and logs one line. The synced state is
 * static, so the fixture resets the process around each test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/servertime/ServerTimeService.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "persistence/ContentSettings.h"
#include "tests/engine/net/TestServers.h"
#include "support/ProcessReset.h"

using engine::DateTime;
using engine::DateTimeKind;
using net_tests::LoopbackServer;
using net_tests::PumpUntil;
using Zelta::ServerTime::ServerTimeService;
using Zelta::Utils::ZeltaDateUtils;

namespace {

// The device is two hours ahead of UTC, so a time without an offset reads two hours early.
engine::testing::World::Options DeviceInPlusTwo() {
    engine::testing::World::Options o;
    o.utcOffset = engine::TimeSpan(2, 0, 0);
    return o;
}

// Passed to LoopbackServer as its set-up callback, so a second server, such as the TLS one below,
// serves the same paths.
void Replies(httplib::Server& s, LoopbackServer& self) {
    auto reply = [&s](const std::string& path, int status, const std::string& body) {
        // Status and body are captured by value because the handler runs on a later request, when
        // the parameters of `reply` are gone.
        s.Get(path, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    };
    reply("/utc", 200, R"({"serverTime": "2024-05-01T12:34:56.789Z"})");
    // 15:00 at +03:00 is 12:00 UTC, the instant the Forms table expects.
    reply("/offset", 200, R"({"serverTime": "2024-05-01T15:00:00+03:00"})");
    // With no offset the time is taken as the device's local time: 12:00 at +2 is 10:00 UTC.
    reply("/local", 200, R"({"serverTime": "2024-05-01T12:00:00"})");
    reply("/padded", 200, R"({"serverTime": "   2024-05-01T12:00:00Z  "})");
    // The body holds a good time, so the status alone has to make this fetch fail.
    reply("/error", 500, R"({"serverTime": "2024-05-01T12:00:00Z"})");
    reply("/empty", 200, "{}");
    reply("/garbage", 200, "<html>not json</html>");
    reply("/nottime", 200, R"({"serverTime": "tomorrow"})");
    reply("/number", 200, R"({"serverTime": 1714565696})");
    s.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
        // The body that follows is a good time too, so a synced clock after this path would mean
        // the time-out had not ended the fetch.
        self.HoldReply(std::chrono::seconds(20));
        res.set_content(R"({"serverTime": "2024-05-01T12:00:00Z"})", "application/json");
    });
}

class ServerTimeServiceTest : public ::testing::Test {
protected:
    // Members are built before this body runs and destroyed after the destructor's body, so both
    // resets happen while `world` and `server` exist.
    ServerTimeServiceTest() { engine::testing::ResetProcessState(); }
    ~ServerTimeServiceTest() override { engine::testing::ResetProcessState(); }

    // Made on an inactive object, pointed at `url`, then woken: its creation starts the fetch.
    ServerTimeService& Start(std::optional<std::string> url) {
        auto& go = world.CreateObject("ServerTime");
        go.SetActive(false);
        auto& service = go.AddComponent<ServerTimeService>();
        service._remoteURL = std::move(url);
        go.SetActive(true);
        return service;
    }
    // True once the fetch has ended, whether it succeeded or failed, so callers check the task's
    // state separately. The first operand guards the dereference while no awaiter is set. False
    // means that `seconds` ran out.
    bool Settled(ServerTimeService& service, double seconds = 5.0) {
        return PumpUntil(world, [&] { return service._initAwaiter && service._initAwaiter->IsCompleted(); }, seconds);
    }
    std::vector<std::string> Errors() { return world.logs().Texts(engine::LogLevel::Error); }

    engine::testing::World world{DeviceInPlusTwo()};
    // Declared after `world`, so the server is torn down first, while the world still exists.
    LoopbackServer server{Replies};
};

// A reply path and the UTC instant the clock must show after it. PrintTo makes gtest report a case
// by its path instead of its raw bytes.
struct Synced {
    const char* path;
    DateTime utc;
    friend void PrintTo(const Synced& c, std::ostream* os) { *os << c.path; }
};

class ServerTimeReplies : public ServerTimeServiceTest, public ::testing::WithParamInterface<Synced> {};

TEST_P(ServerTimeReplies, SyncTheClockToTheReplysInstant) {
    auto& service = Start(server.Url(GetParam().path));
    ASSERT_TRUE(Settled(service));
    EXPECT_TRUE(service._initAwaiter->Task().IsCompletedSuccessfully());
    EXPECT_TRUE(ZeltaDateUtils::IsSynced());
    EXPECT_EQ(ZeltaDateUtils::GetServerTime(), GetParam().utc);
    EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, ServerTimeReplies,
                         ::testing::Values(Synced{"/utc", DateTime(2024, 5, 1, 12, 34, 56, 789, DateTimeKind::Utc)},
                                           Synced{"/offset", DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc)},
                                           Synced{"/local", DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)},
                                           Synced{"/padded", DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc)}));

struct Failed {
    const char* path;
    const char* logged;  // a piece of the one error line
    friend void PrintTo(const Failed& c, std::ostream* os) { *os << c.path; }
};

class ServerTimeFailures : public ServerTimeServiceTest, public ::testing::WithParamInterface<Failed> {};

TEST_P(ServerTimeFailures, LeaveTheClockOnTheDeviceAndLogOnce) {
    auto& service = Start(server.Url(GetParam().path));
    ASSERT_TRUE(Settled(service));
    EXPECT_TRUE(service._initAwaiter->Task().IsFaulted());
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
    // The device's UTC time, which the frames pumped while waiting have moved a little.
    EXPECT_GE(ZeltaDateUtils::GetServerTime(), DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_LT(ZeltaDateUtils::GetServerTime() - DateTime(2026, 1, 1, 12, 0, 0), engine::TimeSpan(0, 1, 0));
    // Three more frames give a second error line the chance to appear before the lines are
    // counted.
    world.Step(3);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().logged), std::string::npos) << errors[0];
}

// The rows fail at different depths. /error is stopped by its status, /garbage by the JSON parser
// and /number by the field's type. /empty is good JSON without the field and /nottime has a string
// that is no time, and both end in the same message.
INSTANTIATE_TEST_SUITE_P(Replies, ServerTimeFailures,
                         ::testing::Values(Failed{"/error", "HTTP/1.1 500 Internal Server Error"},
                                           Failed{"/empty", "Couldn't parse server time"},
                                           Failed{"/nottime", "Couldn't parse server time"},
                                           Failed{"/garbage", "JSON parse error"},
                                           Failed{"/number", "JSON type mismatch at field 'serverTime'"}));

// The task is already faulted when Start returns, so no frames are pumped before that check. The
// final hit count shows that the address was turned down before anything was sent.
TEST_F(ServerTimeServiceTest, BadAddressesFailWithoutARequest) {
    struct Case {
        std::optional<std::string> url;
        std::string message;
    };
    for (const Case& c : {Case{std::string("/getServerTimeV1"), "Invalid URL: '/getServerTimeV1'"},
                          Case{std::nullopt, "Invalid URL: '<null>'"}, Case{std::string("  "), "Invalid URL: '  '"}}) {
        // The three services share one world, so the log is emptied to keep the count of one error
        // per case.
        world.logs().Clear();
        auto& service = Start(c.url);
        ASSERT_TRUE(service._initAwaiter->Task().IsFaulted());
        world.Step();
        auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
    EXPECT_EQ(server.hits.load(), 0);
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
}

TEST_F(ServerTimeServiceTest, TheShippedAddressIsLeftEmptySoTheFetchIsNotConfigured) {
    auto& go = world.CreateObject("ServerTime");
    go.SetActive(false);
    auto& service = go.AddComponent<ServerTimeService>();
    ASSERT_EQ(service._remoteURL, std::optional<std::string>(""));
    go.SetActive(true);
    ASSERT_TRUE(service._initAwaiter->Task().IsFaulted());
    world.Step(3);
    // One info line in place of the failure's error, and nothing sent.
    EXPECT_TRUE(Errors().empty());
    auto infos = world.logs().Texts(engine::LogLevel::Info);
    // Counted rather than looked up, so a repeated line fails the test as well.
    EXPECT_EQ(std::count(infos.begin(), infos.end(),
                         "[ServerTime] No server-time address is configured; the clock keeps the device's time."),
              1);
    EXPECT_EQ(server.hits.load(), 0);
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
}

TEST_F(ServerTimeServiceTest, AnAddressInTheSettingIsFetched) {
    const auto root = world.dataDir() / "content";
    std::filesystem::create_directories(root / "Settings");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the settings are read.
    std::ofstream(root / "Settings" / "ServerTime.json") << R"({"remoteURL": ")" << server.Url("/utc") << R"("})";
    setenv("ZELTA_CONTENT_DIR", root.c_str(), 1);
    // Drops the settings already loaded, so that the next read goes to the directory just named.
    zelta::testsupport::ForgetContentSettings();
    auto& go = world.CreateObject("ServerTime");
    go.SetActive(false);
    auto& service = go.AddComponent<ServerTimeService>();
    // The address is read during AddComponent, so the variable can go now. Clearing it and the
    // loaded settings ahead of the assertions keeps a failed ASSERT, which returns early, from
    // leaving them to later tests.
    unsetenv("ZELTA_CONTENT_DIR");
    zelta::testsupport::ForgetContentSettings();
    ASSERT_EQ(service._remoteURL, std::optional<std::string>(server.Url("/utc")));
    go.SetActive(true);
    ASSERT_TRUE(Settled(service));
    EXPECT_TRUE(ZeltaDateUtils::IsSynced());
}

TEST_F(ServerTimeServiceTest, ASelfSignedServerIsRefused) {
    // Declared before `tls`, which takes a pointer to it, so the certificate outlives that server.
    net_tests::SelfSignedCertificate certificate;
    LoopbackServer tls(Replies, &certificate);
    auto& service = Start(tls.Url("/utc", "https"));
    ASSERT_TRUE(Settled(service));
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("SSL CA certificate error"), std::string::npos) << Errors()[0];
}

TEST_F(ServerTimeServiceTest, AReplySlowerThanTheTimeOutFailsTheFetch) {
    // Start is not used because it wakes the object at once, and the time-out must be changed
    // before the fetch begins.
    auto& go = world.CreateObject("ServerTime");
    go.SetActive(false);
    auto& service = go.AddComponent<ServerTimeService>();
    // The one attempt gets 5 s; shortened here, so that the wait is no test's own.
    EXPECT_EQ(service._requestTimeoutSeconds, 5.0);
    service._requestTimeoutSeconds = 0.3;
    service._remoteURL = server.Url("/slow");
    const auto start = std::chrono::steady_clock::now();
    go.SetActive(true);
    // Settled well before the reply, which the server holds for 20 s.
    ASSERT_TRUE(Settled(service));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 0.29 leaves 10 ms of slack below the 0.3 s time-out. The upper bound comes from Settled,
    // which stops waiting after 5 s.
    EXPECT_GE(waited, 0.29) << "it gave up before its time-out";
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Request timeout"), std::string::npos) << Errors()[0];
}

}  // namespace
