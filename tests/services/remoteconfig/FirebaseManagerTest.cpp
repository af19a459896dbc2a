/*
 * Drives the remote configuration start-up of FirebaseManager against a scripted local service and
 * checks what the game is told. A test scripts `remote`, calls Init, then steps the world's frames
 * until the callback has put an answer into `answers`. Scripts have to be in place before Init,
 * since that starts the chain of dependency check, fetch, token request and activation. The common
 * rule is one answer per start, whether the fetch succeeds, fails or outlasts the time-out. The
 * remaining tests cover the push token, vendor events and the limits on served values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/events/FirebaseEvents.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using ZeltaSDK::FirebaseManager;
using ZeltaSDK::RemoteConfigResponse;
using Outcome = LocalRemoteConfigService::FetchScript::Outcome;

namespace {

class FirebaseManagerTest : public ServicesTest {
protected:
    // Every answer the start-up callback got, and what the log held when it got it.
    struct Answer {
        RemoteConfigResponse response;
        // Number of log entries at the moment of the answer; comparing it with the final number
        // shows whether a line was logged before or after the callback.
        size_t logLinesBefore;
    };
    std::vector<Answer> answers;

    // The callback appends instead of overwriting, so a second answer shows up as a second
    // element. It captures this, so the test object has to outlive the start-up.
    void Init() {
        FirebaseManager::Init([this](RemoteConfigResponse r) { answers.push_back({std::move(r), world.logs().entries.size()}); });
    }
    // Matches the whole recorded line, arguments included: "FetchAsync 00:00:00" is found,
    // "FetchAsync" alone is not.
    bool Called(const std::string& call) const {
        auto calls = remote->Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(FirebaseManagerTest, ASuccessfulFetchAnswersOnceAfterActivationWithEveryActiveValue) {
    remote->SetServedValues({{"amplitude_key", "k"}, {"ads_time", "30"}});
    Init();
    ASSERT_TRUE(world.StepUntil([&] { return !answers.empty(); }, 60));
    world.StepSeconds(20);  // past the start-up time-out: still one answer
    ASSERT_EQ(answers.size(), 1u);
    const RemoteConfigResponse& r = answers[0].response;
    EXPECT_TRUE(r.isSuccess);
    // A success carries the map of values; the failure answers in the next test carry a null
    // pointer.
    ASSERT_NE(r.remoteConfig, nullptr);
    EXPECT_EQ(r.remoteConfig->size(), 2u);
    EXPECT_EQ(r.remoteConfig->at("ads_time").LongValue(), 30);
    EXPECT_TRUE(FirebaseManager::initialized());
    EXPECT_EQ(FirebaseManager::GetValue("amplitude_key").StringValue(), "k");
    // The whole sequence is compared, so an extra, missing or reordered call fails. ActivateAsync
    // has to come before AllValues, and the last entry stems from the GetValue call just above.
    EXPECT_EQ(remote->Calls(), (std::vector<std::string>{"CheckAndFixDependenciesAsync", "FetchAsync 00:00:00",
                                                         "SetAnalyticsCollectionEnabled True", "TouchDefaultApp",
                                                         "GetInstallationTokenAsync True", "Info", "ActivateAsync",
                                                         "AllValues", "GetValue amplitude_key"}));
}

// Each case breaks the start-up at a different point, and the outcome must look the same to the
// game: a failure answer without values, and an uninitialised manager. The cases differ in the
// error line and in whether the fetch was reached; a failed dependency check or one that throws
// stops the chain before FetchAsync.
TEST_F(FirebaseManagerTest, EveryOtherEndingGivesOneFailureAnswerAndNoVendorAnalytics) {
    struct Case {
        const char* name;
        std::function<void(LocalRemoteConfigService&)> script;
        const char* errorLog;  // null: no error line
        bool fetched;          // the fetch ran to completion (so the token was asked for)
    };
    const engine::DateTime until(2026, 1, 1, 13, 0, 0);
    const Case cases[] = {
        {"throttled", [&](auto& s) { s.ScriptFetch({Outcome::Throttled, engine::TaskStatus::Succeeded, until, 0}); },
         "Fetch throttled until 1/1/2026 1:00:00 PM", true},
        {"error", [](auto& s) { s.ScriptFetch({Outcome::Error, engine::TaskStatus::Succeeded, {}, 0}); },
         "Fetch failed for unknown reason", true},
        {"other reason", [](auto& s) { s.ScriptFetch({Outcome::OtherFailure, engine::TaskStatus::Succeeded, {}, 0}); },
         nullptr, true},
        {"still pending", [](auto& s) { s.ScriptFetch({Outcome::Pending, engine::TaskStatus::Succeeded, {}, 0}); }, nullptr,
         true},
        {"task canceled", [](auto& s) { s.ScriptFetch({Outcome::Success, engine::TaskStatus::Canceled, {}, 0}); },
         "Fetch was canceled", true},
        {"task faulted", [](auto& s) { s.ScriptFetch({Outcome::Success, engine::TaskStatus::Faulted, {}, 0}); },
         "Fetch faulted: InvalidOperation: The fetch failed.", true},
        {"dependencies missing", [](auto& s) { s.ScriptDependencyStatus(sdk::remoteconfig::DependencyStatus::UnavailableMissing); },
         "Remote configuration: dependencies not available (UnavailableMissing)", false},
        {"check throws", [](auto& s) { s.ScriptDependencyCheckThrows(true); }, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Answers and log are emptied for each case, so the counts and error lines below belong to
        // this start alone.
        answers.clear();
        world.logs().Clear();
        c.script(*remote);
        Init();
        world.StepSeconds(1);  // well before the start-up time-out
        // An answer after one second must come from the scripted ending, not from the time-out.
        // The 20 seconds that follow run past the time-out, which must not add a second answer.
        ASSERT_EQ(answers.size(), 1u);
        world.StepSeconds(20);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].response.isSuccess);
        EXPECT_EQ(answers[0].response.remoteConfig, nullptr);
        EXPECT_FALSE(FirebaseManager::initialized());
        const auto errors = world.logs().Texts(engine::LogLevel::Error);
        if (c.errorLog) {
            // Equality with a one-element list also rules out any further error line.
            EXPECT_EQ(errors, std::vector<std::string>{c.errorLog});
            // The receiver is answered before the error is logged.
            EXPECT_LT(answers[0].logLinesBefore, world.logs().entries.size());
        } else {
            // The streamed message is evaluated only when the expectation fails, and then the list
            // has a first element to show.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
        EXPECT_EQ(Called("FetchAsync 00:00:00"), c.fetched);
        EXPECT_EQ(Called("GetInstallationTokenAsync True"), c.fetched);
        // With no successful fetch behind it the event must be dropped, which the empty list of
        // logged events confirms.
        FirebaseManager::SendFireBaseEvent("E", "n", 1);
        EXPECT_TRUE(remote->LoggedEvents().empty());
    }
}

// The time-out is 15 s and the fetch takes 20 s. Nothing has arrived at 14.9 s, the failure answer
// is there at 15.1 s, and at 25.1 s the fetch has finished without adding another.
TEST_F(FirebaseManagerTest, NoAnswerWithinTheTimeOutGivesTheFailureAnswerAndALateFetchAddsNone) {
    ServicesSettings settings;
    settings.remoteConfigTimeoutSeconds = 15;
    ServicesSettings::Set(settings);
    remote->ScriptFetch({Outcome::Success, engine::TaskStatus::Succeeded, {}, 20.0});
    Init();
    world.StepSeconds(14.9);
    EXPECT_TRUE(answers.empty());
    world.StepSeconds(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].response.isSuccess);
    EXPECT_TRUE(world.logs().Contains("Remote configuration: no answer within 15 s"));
    world.StepSeconds(10);
    EXPECT_EQ(answers.size(), 1u);
    // The late fetch still counts for the run: its values are readable and the vendor's analytics on.
    EXPECT_TRUE(FirebaseManager::initialized());
    EXPECT_TRUE(Called("AllValues"));
}

// The token handler records the thread it ran on.
struct TokenSeen {
    std::string token;
    std::thread::id thread;
};
// Lives at file level because OnToken is a plain function with no test object to write to. It
// outlasts a single test, so it is cleared before use.
std::vector<TokenSeen> g_tokens;
void OnToken(std::string token) { g_tokens.push_back({std::move(token), std::this_thread::get_id()}); }

TEST_F(FirebaseManagerTest, TheTokenFromAWorkerThreadIsPublishedOnTheMainThreadAndReplayedToALateSubscriber) {
    g_tokens.clear();
    remote->ScriptToken({engine::TaskStatus::Succeeded, "token-1", ""});
    remote->ScriptFetch({Outcome::Error, engine::TaskStatus::Succeeded, {}, 0});  // published whatever the status
    Init();
    world.StepUntil([&] { return !answers.empty(); }, 60);
    remote->WaitForWorkers();
    ASSERT_EQ(remote->TokenThreads().size(), 1u);
    // First half of the proof: the service produced the token away from the test's thread. The
    // handler's thread id, checked further down, shows that it was handed over.
    EXPECT_NE(remote->TokenThreads()[0], std::this_thread::get_id());
    // The worker has finished by now, but publishing happens on the main thread, which needs a
    // frame to do it.
    world.Step();
    using Zelta::Events::FirebaseEvents;
    using Zelta::Events::Handler;
    // Subscribing after the token was published is deliberate: the handler can only see it if the
    // bus replays it.
    Zelta::Events::ZeltaBus::Subscribe<std::string>(FirebaseEvents::ON_GET_FIREBASE_TOKEN, Handler<std::string>(&OnToken));
    ASSERT_EQ(g_tokens.size(), 1u);
    EXPECT_EQ(g_tokens[0].token, "token-1");
    EXPECT_EQ(g_tokens[0].thread, std::this_thread::get_id());

    // A token request that ends cancelled or faulted publishes nothing.
    for (auto status : {engine::TaskStatus::Canceled, engine::TaskStatus::Faulted}) {
        // A fresh start for each status; a token-1 left over from the run above would be replayed
        // to the new subscriber and spoil the check.
        Restart();
        g_tokens.clear();
        answers.clear();
        remote->ScriptToken({status, "", "no token"});
        Init();
        world.StepUntil([&] { return !answers.empty(); }, 60);
        remote->WaitForWorkers();
        world.Step(2);
        Zelta::Events::ZeltaBus::Subscribe<std::string>(FirebaseEvents::ON_GET_FIREBASE_TOKEN, Handler<std::string>(&OnToken));
        EXPECT_TRUE(g_tokens.empty());
    }
}

// The event sent before the fetch is discarded, not queued: after the start only "Late" is in the
// log. Its int argument 2 is recorded as an int64_t.
TEST_F(FirebaseManagerTest, VendorEventsAreSentOnlyOnceTheFetchHasSucceeded) {
    FirebaseManager::SendFireBaseEvent("Early", "n", 1);
    EXPECT_TRUE(StartRemoteConfig().isSuccess);
    FirebaseManager::SendFireBaseEvent("Late", "n", 2);
    ASSERT_EQ(remote->LoggedEvents().size(), 1u);
    EXPECT_EQ(remote->LoggedEvents()[0], (LocalRemoteConfigService::LoggedEvent{"Late", {{"n", int64_t{2}}}}));
}

}  // namespace

// Closing the game while the fetch is still out leaves nothing behind (LeakSanitizer checks it).
TEST_F(FirebaseManagerTest, AStartUpStillOutWhenTheGameClosesHoldsNothingBack) {
    Init();  // the dependency check answers on the next frame, which never comes
    EXPECT_TRUE(answers.empty());
}

namespace {

// Values beyond the settings' limits never reach the game; each is named in a warning.
TEST_F(FirebaseManagerTest, ValuesTooLongOrTooDeeplyNestedAreLeftOutNamingTheirKeys) {
    const ServicesSettings before = ServicesSettings::Current();
    ServicesSettings settings = before;
    // Each served value probes one limit. "long" has 9 bytes against 8; "deep" has 7 bytes, so
    // only its 3 levels exceed the limit of 2; "fine" has exactly 2 levels and stays.
    settings.remoteValueMaxBytes = 8;
    settings.remoteValueMaxDepth = 2;
    ServicesSettings::Set(settings);
    // A hundred nested arrays around a 1. It is spliced in as raw JSON, not as a quoted string
    // like the others, so the depth lies in the served document itself.
    const std::string deepDocument = std::string(100, '[') + "1" + std::string(100, ']');
    remote->SetServedJson(R"({"short":"ok","long":"123456789","deep":"[[[1]]]","fine":"[[1]]","tree":)" + deepDocument +
                          "}");
    Init();
    ASSERT_TRUE(world.StepUntil([&] { return !answers.empty(); }, 60));
    ServicesSettings::Set(before);
    const RemoteConfigResponse& r = answers[0].response;
    ASSERT_TRUE(r.isSuccess);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *r.remoteConfig) keys.push_back(key);
    // The expected order is that of the keys, not of the served document, where "short" comes
    // first.
    EXPECT_EQ(keys, (std::vector<std::string>{"fine", "short"}));
    const auto warnings = world.logs().Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u) << ::testing::PrintToString(warnings);
    // Looks for the text in any of the warnings, so their order does not matter.
    auto warned = [&](const std::string& part) {
        return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(warned("\"long\" is 9 bytes long, more than the 8 allowed"));
    EXPECT_TRUE(warned("\"deep\" is nested 3 levels deep, more than the 2 allowed"));
    EXPECT_TRUE(warned("\"tree\" in the served values is nested 100 levels deep"));
}

}  // namespace
