// Replayable runs: a reply reaches the game at a frame fixed by frame time, however long the
// network took.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "tests/engine/net/TestServers.h"

using namespace engine;
using net_tests::LoopbackServer;

namespace {

// "/after/N" answers after N ms of real time; "/never" only when the test ends.
void Routes(httplib::Server& s, LoopbackServer& self) {
    s.Get(R"(/after/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
        res.set_content("late " + std::string(req.matches[1]), "text/plain");
    });
    s.Get("/never", [&self](const httplib::Request&, httplib::Response& res) {
        self.HoldReply(std::chrono::seconds(20));
        res.set_content("too late", "text/plain");
    });
}

class HttpReplayTest : public ::testing::Test {
protected:
    HttpReplayTest() { HttpClient::Current().SetReplayable(true); }

    // Frames run until the request is done (at most `limit`).
    int FramesUntilDone(const HttpRequest& request, int limit = 200) {
        for (int frames = 1; frames <= limit; ++frames) {
            world.Step();
            if (request.isDone()) return frames;
        }
        return -1;
    }

    engine::testing::World world;  // 60 frames a second
    LoopbackServer server{Routes};
};

struct Landing {
    const char* path;
    double timeout;
    int frames;  // after the start
    HttpResult result;
    const char* error;
    friend void PrintTo(const Landing& c, std::ostream* os) { *os << c.path << " in " << c.timeout << " s"; }
};

class ReplayLandings : public HttpReplayTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(ReplayLandings, AtTheFrameItsFrameTimeFixes) {
    const Landing& c = GetParam();
    auto request = HttpRequest::Get(server.Url(c.path));
    request->SetTimeout(c.timeout);
    request->Send();
    EXPECT_EQ(FramesUntilDone(*request), c.frames);
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->error(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplayLandings,
    ::testing::Values(
        // Fast or slow, a reply within the time-out lands at the round trip: 0.1 s, 6 frames.
        Landing{"/after/0", 2.0, 6, HttpResult::Success, ""},
        Landing{"/after/250", 2.0, 6, HttpResult::Success, ""},
        Landing{"/after/700", 2.0, 6, HttpResult::Success, ""},
        // No answer: the time-out's own frame, 0.5 s after the start.
        Landing{"/never", 0.5, 30, HttpResult::ConnectionError, "Request timeout"},
        // A time-out shorter than the round trip is when the request is looked at.
        Landing{"/after/0", 0.05, 3, HttpResult::Success, ""},
        Landing{"/never", 0.05, 3, HttpResult::ConnectionError, "Request timeout"},
        // An error status lands the same way.
        Landing{"/gone", 2.0, 6, HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"}));

TEST_F(HttpReplayTest, RequestsOfOneFrameLandInTheirStartOrderWhicheverAnswersFirst) {
    std::vector<std::string> landed;
    auto slow = HttpRequest::Get(server.Url("/after/300"));
    auto fast = HttpRequest::Get(server.Url("/after/0"));
    for (auto* request : {&slow, &fast}) {
        (*request)->SetTimeout(2.0);
        (*request)->Send().ContinueWith([&landed, r = request->get()](const Task&) { landed.push_back(r->text()); });
    }
    EXPECT_EQ(FramesUntilDone(*slow), 6);
    EXPECT_TRUE(fast->isDone());
    EXPECT_EQ(landed, (std::vector<std::string>{"late 300", "late 0"}));
}

TEST_F(HttpReplayTest, AnAnswerWaitingForItsFrameCanStillBeAborted) {
    auto request = HttpRequest::Get(server.Url("/after/0"));
    request->SetTimeout(2.0);
    request->Send();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    world.Step();  // the answer is in, its frame is not
    ASSERT_FALSE(request->isDone());
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(HttpClient::Current().RunningCount(), 0u);
    world.Step(10);
    EXPECT_EQ(request->error(), "Request aborted");
}

}  // namespace
