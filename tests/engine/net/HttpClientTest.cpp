/*
 * Sends real requests to loopback servers and checks how each one ends: result kind, status code,
 * error text and body. A request is created, set up and sent, and then PumpUntil steps the world
 * until it is done, because results arrive during a frame and not inside Send. Default headers,
 * certificate authorities and the reachability flag are set through static calls rather than on a
 * request, so tests have to put them back. The parameterized cases at the end check address
 * parsing alone, without a server.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <string>

#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/Url.h"
#include "tests/engine/net/TestServers.h"

using namespace engine;
using net_tests::LoopbackServer;
using net_tests::PumpUntil;

namespace {

// The second parameter stays unnamed because none of these handlers holds back its reply.
void Routes(httplib::Server& s, LoopbackServer&) {
    s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
        // Request headers come back as response headers, so a test can see what was really sent
        // without sharing data with the server's thread.
        res.set_header("X-Seen-Agent", req.get_header_value("User-Agent"));
        res.set_header("X-Seen-Token", req.get_header_value("X-Token"));
        res.set_content("hi there", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // Joining type and body with a bar lets one text comparison cover both.
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/secret", [](const httplib::Request&, httplib::Response& res) {
        res.status = 401;
        res.set_content("{\"error\":\"no token\"}", "application/json");
    });
}

// Answers only when the test ends (or after 10 s).
void SlowRoute(httplib::Server& s, LoopbackServer& self) {
    // The handler keeps a reference to its server, whose destructor releases held replies and
    // joins the listening thread before the object goes away.
    s.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
        self.HoldReply(std::chrono::seconds(10));
        res.set_content("late", "text/plain");
    });
}

class HttpClientTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a test that stops halfway does not pass its header or
    // authorities on to the next one.
    void TearDown() override {
        HttpClient::RemoveDefaultHeader("User-Agent");
        HttpClient::SetCertificateAuthorities("");
    }
    // GoogleTest builds a new fixture for each test, so each starts with its own world. It is
    // still alive during TearDown.
    engine::testing::World world;
};

TEST_F(HttpClientTest, GetDeliversBodyStatusAndHeadersOnALaterFrame) {
    LoopbackServer server(Routes);
    HttpClient::SetDefaultHeader("User-Agent", "zelta-test");
    auto request = HttpRequest::Get(server.Url("/hello"));
    request->SetRequestHeader("X-Token", "abc");
    bool continued = false;
    // The flag separates two moments: it must still be false when Send returns and true once the
    // frames have delivered the result.
    request->Send().ContinueWith([&](const Task&) { continued = true; });
    EXPECT_FALSE(continued);  // never inside Send
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
    EXPECT_TRUE(continued);
    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hi there");
    EXPECT_EQ(request->error(), "");
    // The server wrote this name as X-Seen-Agent: header lookup ignores case.
    EXPECT_EQ(request->GetResponseHeader("x-seen-agent"), "zelta-test");
    EXPECT_EQ(request->GetResponseHeader("X-Seen-Token"), "abc");
}

TEST_F(HttpClientTest, PostSendsItsBodyAndContentType) {
    LoopbackServer server(Routes);
    // No content type is set here, so the application/json in the echo is what Post sends by
    // default.
    auto request = HttpRequest::Post(server.Url("/echo"), R"({"level":3})");
    request->Send();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->text(), R"(application/json|{"level":3})");
}

TEST_F(HttpClientTest, AnErrorStatusIsAProtocolErrorNamedByItsStatus) {
    LoopbackServer server(Routes);
    auto request = HttpRequest::Get(server.Url("/secret"));
    request->Send();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
    // A 401 is still an answer, so code and body stay readable. ConnectionError is the result when
    // no acceptable answer was obtained.
    EXPECT_EQ(request->result(), HttpResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 401);
    EXPECT_EQ(request->error(), "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(request->text(), "{\"error\":\"no token\"}");
    EXPECT_EQ(HttpStatus::Name(401), "Unauthorized");
    EXPECT_EQ(HttpStatus::Name(503), "Service Unavailable");
    // A code without a known name ends after the number, with no trailing space.
    EXPECT_EQ(HttpStatus::ErrorText(299), "HTTP/1.1 299");
}

TEST_F(HttpClientTest, ASlowReplyTimesOut) {
    // Declared before the request and therefore destroyed after it. The destructor releases the
    // held reply, so the test does not sit out the full 10 s.
    LoopbackServer slow(SlowRoute);
    auto request = HttpRequest::Get(slow.Url("/slow"));
    // Far below both the 10 s hold and PumpUntil's 5 s limit, so the time-out is what ends the
    // request.
    request->SetTimeout(0.3);
    auto start = std::chrono::steady_clock::now();
    request->Send();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    // The lower bound leaves 10 ms of slack for timing; the upper one allows for a slow machine
    // but stays well short of the 10 s reply.
    EXPECT_GE(waited, 0.29);
    EXPECT_LT(waited, 3.0);
}

TEST_F(HttpClientTest, NoListenerIsAConnectionError) {
    int port;
    {
        // This server exists only to obtain a port number. When the scope ends it stops listening,
        // and a connection to that port finds nobody.
        LoopbackServer closed([](httplib::Server&, LoopbackServer&) {});
        port = closed.port();
    }
    auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/");
    request->Send();
    ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot connect to destination host");
}

TEST_F(HttpClientTest, OnlyAbsoluteHttpAddressesAreSentAndNothingGoesOutOffline) {
    LoopbackServer server(Routes);
    auto relative = HttpRequest::Get("/hello");
    auto ftp = HttpRequest::Get("ftp://127.0.0.1/file");
    relative->Send();
    ftp->Send();
    EXPECT_FALSE(relative->isDone());  // results come with the frame, even the refused ones
    // One frame is enough, since a refused address never waits for the network.
    world.Step();
    EXPECT_EQ(relative->result(), HttpResult::ConnectionError);
    EXPECT_EQ(relative->error(), "Malformed URL");
    // This address is absolute and well formed, so it is refused for its scheme alone.
    EXPECT_EQ(ftp->result(), HttpResult::ConnectionError);

    Device::SetInternetReachable(false);
    auto offline = HttpRequest::Get(server.Url("/hello"));
    offline->Send();
    world.Step();
    // Restored before the checks, because TearDown does not touch this flag and other tests need
    // the network reachable.
    Device::SetInternetReachable(true);
    EXPECT_EQ(offline->result(), HttpResult::ConnectionError);
    // The offline request had a valid address on this server, so a count of 0 shows that it was
    // stopped before sending.
    EXPECT_EQ(server.hits.load(), 0);
}

TEST_F(HttpClientTest, CertificatesAreVerified) {
    // Must precede the server, which reads the certificate and key files when it is constructed.
    // The destructor deletes their folder.
    net_tests::SelfSignedCertificate certificate;
    LoopbackServer server(Routes, &certificate);
    auto refused = HttpRequest::Get(server.Url("/hello", "https"));
    refused->Send();
    ASSERT_TRUE(PumpUntil(world, [&] { return refused->isDone(); }));
    EXPECT_EQ(refused->result(), HttpResult::ConnectionError);
    EXPECT_EQ(refused->error(), "SSL CA certificate error") << refused->detail();

    // Trusting that certificate makes the same server answer: the refusal was the verification.
    HttpClient::SetCertificateAuthorities(certificate.certPath());
    auto trusted = HttpRequest::Get(server.Url("/hello", "https"));
    trusted->Send();
    ASSERT_TRUE(PumpUntil(world, [&] { return trusted->isDone(); }));
    EXPECT_EQ(trusted->result(), HttpResult::Success) << trusted->detail();
    EXPECT_EQ(trusted->text(), "hi there");
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttps) {
    net_tests::SelfSignedCertificate certificate;
    // Trusted from the start, so a refusal further down cannot come from certificate checking.
    HttpClient::SetCertificateAuthorities(certificate.certPath());
    LoopbackServer plain(Routes);
    LoopbackServer secure(Routes, &certificate);
    // The handlers refer to plain and secure, which are declared before the redirecting servers
    // and so outlive them.
    auto redirecting = [&](httplib::Server& s, LoopbackServer&) {
        s.Get("/to-plain", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(plain.Url("/hello")); });
        s.Get("/to-secure", [&](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(secure.Url("/hello", "https"));
        });
    };
    LoopbackServer secureRedirects(redirecting, &certificate);
    LoopbackServer plainRedirects(redirecting);
    struct Case {
        std::string url;
        bool followed;
    };
    // All four pairings of starting scheme and target scheme: the outcome follows the target, not
    // the start.
    const Case cases[] = {
        {secureRedirects.Url("/to-plain", "https"), false},
        {plainRedirects.Url("/to-plain"), false},
        {secureRedirects.Url("/to-secure", "https"), true},
        {plainRedirects.Url("/to-secure"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Taken before each request and compared afterwards. The redirecting servers keep their
        // own counters, so their hits do not disturb this one.
        const int plainHits = plain.hits;
        auto request = HttpRequest::Get(c.url);
        request->Send();
        ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
        if (c.followed) {
            EXPECT_EQ(request->result(), HttpResult::Success) << request->detail();
            EXPECT_EQ(request->text(), "hi there");
        } else {
            EXPECT_EQ(request->result(), HttpResult::ConnectionError);
            EXPECT_EQ(request->error(), "Unsupported Protocol") << request->detail();
        }
        EXPECT_EQ(plain.hits, plainHits) << "nothing reaches the plain server";
    }
}

TEST_F(HttpClientTest, AbortEndsARunningRequest) {
    LoopbackServer slow(SlowRoute);
    auto request = HttpRequest::Get(slow.Url("/slow"));
    request->Send();
    // The server is holding its reply, so after three frames the request is still running when it
    // is aborted.
    world.Step(3);
    request->Abort();
    // No frame is stepped after Abort: result and error are set by the time it returns.
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(HttpClientTest, PlainHttpIsRefusedUnlessItStaysOnThisMachine) {
    LoopbackServer server(Routes);
    struct Case {
        std::string url;
        bool sent;
    };
    const Case cases[] = {
        {"http://zelta-games.example/vardata", false},
        {"HTTP://203.0.113.7:" + std::to_string(server.port()) + "/hello", false},
        {"http://127.0.0.1.example/hello", false},
        {"http://localhost:" + std::to_string(server.port()) + "/hello", false},
        {server.Url("/hello"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = HttpRequest::Get(c.url);
        request->Send();
        ASSERT_TRUE(PumpUntil(world, [&] { return request->isDone(); }));
        if (c.sent) {
            EXPECT_EQ(request->result(), HttpResult::Success) << request->detail();
            continue;
        }
        EXPECT_EQ(request->result(), HttpResult::ConnectionError);
        EXPECT_EQ(request->error(), "Unsupported Protocol");
        // The error text is the general one; the reason is in detail(), of which only a fragment
        // is pinned.
        EXPECT_NE(request->detail().find("only https"), std::string::npos) << request->detail();
    }
    // The localhost case uses this server's port, so sending it would have raised the count to 2.
    EXPECT_EQ(server.hits.load(), 1);
}

struct UrlCase {
    const char* text;
    bool absolute;
    bool http;
    // GoogleTest finds this by argument-dependent lookup and prints the address instead of the raw
    // bytes of the struct.
    friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class UrlForms : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlForms, OnlyWellFormedAbsoluteAddressesPass) {
    EXPECT_EQ(Url::IsWellFormedAbsolute(GetParam().text), GetParam().absolute) << GetParam().text;
    EXPECT_EQ(Url::IsHttp(GetParam().text), GetParam().http) << GetParam().text;
}

// The ftp case is the one where the two answers differ: absolute but not http. Among the rejected
// forms are a missing host, a port above 65535, a space in the host and a scheme starting with a
// digit. An IPv6 host in brackets is accepted.
INSTANTIATE_TEST_SUITE_P(Forms, UrlForms,
                         ::testing::Values(UrlCase{"https://zelta-games.example/getServerTimeV1", true, true},
                                           UrlCase{"HTTP://127.0.0.1:8080/x?y=1", true, true}, UrlCase{"ftp://host/file", true, false},
                                           UrlCase{"/getServerTimeV1", false, false}, UrlCase{"", false, false},
                                           UrlCase{"   ", false, false}, UrlCase{"https://", false, false},
                                           UrlCase{"https://host:99999/", false, false}, UrlCase{"https://ho st/", false, false},
                                           UrlCase{"1http://host/", false, false}, UrlCase{"http://[::1]:80/", true, true}));

}  // namespace
