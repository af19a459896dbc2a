/*
 * Exercises the local notification service in simulated time: a request goes in, the world steps
 * frames, and the answer comes back through a callback on a later frame. The fixture points the
 * application's data path at the world's folder, so the JSON file the service writes there can be
 * read back, damaged on purpose, or picked up by a second service as if the game had been started
 * again. Permission outcomes and errors are scripted on the service before the call they are meant
 * for. Callbacks capture locals by reference, so tests step the world before they look at the
 * results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/testing/World.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "support/TextFile.h"

using namespace sdk::notifications;
using engine::testing::World;
using Outcome = LocalNotificationService::PermissionScript::Outcome;

namespace {

NotificationRequest Request(std::string id, double seconds, std::string title = "T", std::string body = "B") {
    NotificationRequest r;
    r.identifier = std::move(id);
    r.title = std::move(title);
    r.body = std::move(body);
    r.trigger.timeInterval = seconds;
    return r;
}

// World comes before the service, so it is built first and destroyed last, and the service can use
// it for its whole life. Both members exist before the constructor body sets the data path. The
// destructor body clears the path again while both are still alive, so the next test doesn't
// inherit this folder.
struct LocalNotifications : ::testing::Test {
    World world;
    std::shared_ptr<LocalNotificationService> service = std::make_shared<LocalNotificationService>();

    LocalNotifications() { engine::Application::SetPersistentDataPath(world.dataDir()); }
    ~LocalNotifications() override { engine::Application::SetPersistentDataPath({}); }

    std::filesystem::path File() const { return world.dataDir() / LocalNotificationService::kFileName; }
    nlohmann::json ReadFile() const {
        return nlohmann::json::parse(zelta::testsupport::ReadFile(File()));
    }
    // Schedules and waits for the answer.
    ScheduleResult ScheduleAndWait(const NotificationRequest& request) { return ScheduleAndWait(*service, request); }
    // Takes the service as a parameter so that tests with a second service can share the waiting.
    // If no answer comes within the limit, the expectation fails and a default result is returned,
    // so the caller never reads an empty optional.
    ScheduleResult ScheduleAndWait(LocalNotificationService& on, const NotificationRequest& request) {
        std::optional<ScheduleResult> answer;
        on.Schedule(request, [&](ScheduleResult r) { answer = r; });
        // Checked before any frame is stepped: a callback made from inside Schedule itself would
        // already have filled the answer.
        EXPECT_FALSE(answer) << "the answer comes on a later frame";
        EXPECT_TRUE(world.StepUntil([&] { return answer.has_value(); }, 5));
        return answer.value_or(ScheduleResult{});
    }
};

TEST_F(LocalNotifications, ScheduledNotificationsArePendingWithTheirFireTimesInTheDataFolder) {
    // Taken before the first request, with no frame stepped in between, so the fire time of "b"
    // can be compared exactly with now + 3600 s.
    const engine::DateTime now = engine::DateTime::UtcNow();
    EXPECT_TRUE(ScheduleAndWait(Request("b", 3600, "Later", "Second")).success);
    EXPECT_TRUE(ScheduleAndWait(Request("a", 33, "Soon", "First")).success);

    // "b" was requested first but fires an hour out, while "a" fires after 33 s, so this order
    // can't come from the order of the requests.
    const auto pending = service->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].identifier, "a");  // by fire time
    EXPECT_EQ(pending[1].identifier, "b");
    EXPECT_EQ(pending[1].fireUtc, now.AddSeconds(3600));

    const auto file = ReadFile();
    ASSERT_EQ(file["pending"].size(), 2u);
    const auto& first = file["pending"][0];
    EXPECT_EQ(first["id"], "a");
    EXPECT_EQ(first["title"], "Soon");
    EXPECT_EQ(first["body"], "First");
    EXPECT_EQ(first["seconds"], 33);
    // The second request was made one frame (1/60 s) after the first: 12:00:00.0166667 + 33 s.
    EXPECT_EQ(first["fireUtc"], "2026-01-01T12:00:33.0166667Z");
    EXPECT_EQ(file["authorizationStatus"], "NotDetermined");
    // A save must not leave a temporary sibling next to the finished file.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

    // The same identifier again replaces the pending one.
    EXPECT_TRUE(ScheduleAndWait(Request("b", 60, "Replaced", "Again")).success);
    // The count stays at 2 because the identifier is the key. The new "b" fires roughly 60 s after
    // the start and "a" at about 33 s, so "b" is still at index 1.
    ASSERT_EQ(service->Pending().size(), 2u);
    EXPECT_EQ(service->Pending()[1].title, "Replaced");
}

TEST_F(LocalNotifications, RefusedRequestsAnswerTheirErrorAndScheduleNothing) {
    struct Case {
        const char* name;
        NotificationRequest request;
        const char* error;
    };
    // 30 s would be fine for a single notification; it is refused here because repeats is set and
    // the minimum for repeating is 60 s.
    NotificationRequest repeating = Request("r", 30);
    repeating.trigger.repeats = true;
    // Each request breaks one rule, so the expected text shows which check refused it. The last
    // interval, 1e15 s, is over 31 million years, and a fire time that far off can't be expressed
    // as a date.
    const Case cases[] = {
        {"no delay", Request("z", 0), "The time interval must be greater than 0."},
        {"negative delay", Request("n", -5), "The time interval must be greater than 0."},
        {"no identifier", Request("", 10), "The notification has no identifier."},
        {"repeating too often", repeating, "A repeating time interval must be at least 60 seconds."},
        {"beyond the calendar", Request("far", 1e15), "The time interval is too long."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refusals take the same path as successes: they arrive through the callback on a later
        // frame, which the helper checks, and not as an exception.
        const ScheduleResult r = ScheduleAndWait(c.request);
        EXPECT_FALSE(r.success);
        EXPECT_EQ(r.error, c.error);
    }
    // The scripted error hits a request that is valid in itself, so the refusal can come from
    // nothing but the script. The empty pending list at the end covers this request and the five
    // before it.
    service->ScriptScheduleError("The system refused it.");
    const ScheduleResult scripted = ScheduleAndWait(Request("ok", 10));
    EXPECT_FALSE(scripted.success);
    EXPECT_EQ(scripted.error, "The system refused it.");
    EXPECT_TRUE(service->Pending().empty());
}

TEST_F(LocalNotifications, DueNotificationsAreDeliveredAndTheCancelsRemoveWhatTheyName) {
    ScheduleAndWait(Request("one", 10));
    ScheduleAndWait(Request("two", 100));
    ScheduleAndWait(Request("three", 200));
    // 11 s passes the 10 s notification and stays far short of the ones at 100 s and 200 s, so
    // exactly one moves from pending to delivered.
    world.StepSeconds(11);
    ASSERT_EQ(service->Delivered().size(), 1u);
    EXPECT_EQ(service->Delivered()[0].identifier, "one");
    EXPECT_EQ(service->Pending().size(), 2u);

    // Cancelling an unknown identifier leaves the list alone and raises no error, yet the call
    // still shows up in the record below.
    service->CancelScheduledNotification("absent");
    service->CancelScheduledNotification("two");
    ASSERT_EQ(service->Pending().size(), 1u);
    EXPECT_EQ(service->Pending()[0].identifier, "three");
    // The delivered and pending lists are cleared separately: removing what was delivered must
    // leave "three" waiting.
    service->RemoveAllDeliveredNotifications();
    EXPECT_TRUE(service->Delivered().empty());
    EXPECT_EQ(service->Pending().size(), 1u);
    service->CancelAllScheduledNotifications();
    EXPECT_TRUE(service->Pending().empty());
    // Cancelling has to reach the file as well; otherwise the next start would bring the cancelled
    // notifications back.
    EXPECT_TRUE(ReadFile()["pending"].empty());
    // The record holds the calls in order, including the one that changed nothing. The reads of
    // Pending and Delivered made in between don't appear in it.
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"Schedule one 10", "Schedule two 100", "Schedule three 200",
                                                          "CancelScheduledNotification absent",
                                                          "CancelScheduledNotification two", "RemoveAllDeliveredNotifications",
                                                          "CancelAllScheduledNotifications"}));
}

TEST_F(LocalNotifications, ThePermissionPromptAnswersOnceDecidedAndLaterRequestsAnswerTheDecision) {
    EXPECT_FALSE(service->IsAuthorized());
    std::vector<PermissionResult> answers;
    PermissionOptions options{true, true, true, true};
    // The scripted player takes 2 s to decide. At 1.5 s there is no answer yet; at 2.5 s there is
    // exactly one.
    service->ScriptPermission({Outcome::Deny, 2.0});
    service->RequestPermission(options, [&](PermissionResult r) { answers.push_back(r); });
    world.StepSeconds(1.5);
    EXPECT_TRUE(answers.empty()) << "the player is still looking at the prompt";
    world.StepSeconds(1.0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].granted);
    EXPECT_EQ(answers[0].status, AuthorizationStatus::Denied);

    // Decided: another request shows no prompt and answers the decision, whatever is scripted.
    service->ScriptPermission({Outcome::Grant, 0.0});
    service->RequestPermission(options, [&](PermissionResult r) { answers.push_back(r); });
    world.Step(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].status, AuthorizationStatus::Denied);
    EXPECT_FALSE(service->IsAuthorized());
    // The IsAuthorized query at the top of the test is itself recorded, so it comes first and the
    // permission request second.
    EXPECT_EQ(service->Calls().front(), "IsAuthorized");
    EXPECT_EQ(service->Calls()[1], "RequestPermission badge sound alert pre-permission-dialog");

    std::optional<NotificationSettings> settings;
    // Settings are answered through a callback too, and not within the call: empty right after it,
    // filled one frame later.
    service->GetSettings([&](NotificationSettings s) { settings = s; });
    EXPECT_FALSE(settings);
    world.Step();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->authorizationStatus, AuthorizationStatus::Denied);
}

// A provisional grant is the case to watch: the answer says granted, but IsAuthorized stays false,
// so the two can't stand in for one another.
TEST_F(LocalNotifications, AGrantAuthorisesAndTheScriptedFailuresThrowOrNeverAnswer) {
    const struct {
        Outcome outcome;
        AuthorizationStatus status;
        bool authorised;
    } grants[] = {{Outcome::Grant, AuthorizationStatus::Authorized, true},
                  {Outcome::GrantProvisional, AuthorizationStatus::Provisional, false}};
    for (const auto& g : grants) {
        // A decision sticks to a service, so each outcome needs an undecided one.
        auto fresh = std::make_shared<LocalNotificationService>();
        // Cleared before the decision is made, so that it isn't kept in the world's folder, where
        // the service of the next pass would find it and start out decided.
        engine::Application::SetPersistentDataPath({});
        fresh->ScriptPermission({g.outcome, 0.0});
        std::optional<PermissionResult> answer;
        fresh->RequestPermission({}, [&](PermissionResult r) { answer = r; });
        world.Step(2);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->granted);
        EXPECT_EQ(answer->status, g.status);
        EXPECT_EQ(fresh->IsAuthorized(), g.authorised);
    }

    // The exception leaves RequestPermission itself, not a later frame, so callers have to guard
    // the call.
    service->ScriptPermission({Outcome::Throws, 0.0});
    EXPECT_THROW(service->RequestPermission({}, [](PermissionResult) {}), engine::InvalidOperation);
    bool answered = false;
    // This relies on the throw having left the permission undecided, since a decided service
    // answers whatever is scripted.
    service->ScriptPermission({Outcome::NoAnswer, 0.0});
    service->RequestPermission({}, [&](PermissionResult) { answered = true; });
    // Ten simulated minutes without a callback: a caller can't count on being answered.
    world.StepSeconds(600);
    EXPECT_FALSE(answered);
    service->ScriptSettingsThrows(true);
    EXPECT_THROW(service->GetSettings([](NotificationSettings) {}), engine::InvalidOperation);
}

TEST_F(LocalNotifications, TheDecisionAndThePendingListOutliveTheRunAndADamagedFileStartsClean) {
    service->SetAuthorizationStatus(AuthorizationStatus::Authorized);
    ScheduleAndWait(Request("kept", 500, "Title", "Body"));
    // The first service is gone before the second is built, so what the second knows can come from
    // nothing but the file.
    service.reset();

    auto next = std::make_shared<LocalNotificationService>();
    EXPECT_TRUE(next->IsAuthorized());
    ASSERT_EQ(next->Pending().size(), 1u);
    EXPECT_EQ(next->Pending()[0].identifier, "kept");
    EXPECT_EQ(next->Pending()[0].body, "Body");

    // The damage ranges from text that isn't JSON, through JSON of the wrong shape, to a single
    // bad value: a numeric id, an unknown status, a date that can't be read. One bad field is
    // enough to reject the whole file, as the last entry shows, where the other fields are well
    // formed.
    for (const char* damaged : {"{not json", "[]", R"({"pending": [{"id": 3}]})", R"({"authorizationStatus": "Maybe"})",
                                R"({"pending": [{"id": "x", "title": "", "body": "", "seconds": 5,
                                    "scheduledUtc": "yesterday", "fireUtc": "2026-01-01T12:00:05Z"}]})"}) {
        SCOPED_TRACE(damaged);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        // Cleared on each pass so that the message found below belongs to this damage and not to
        // the previous one.
        world.logs().Clear();
        auto reopened = std::make_shared<LocalNotificationService>();
        EXPECT_TRUE(reopened->Pending().empty());
        EXPECT_FALSE(reopened->IsAuthorized());
        EXPECT_TRUE(world.logs().Contains("is not usable"));
        EXPECT_TRUE(ScheduleAndWait(*reopened, Request("fresh", 5)).success);
        // Released before the file is read. The new entry standing first shows that scheduling
        // replaced the damaged text with a usable file.
        reopened = nullptr;
        EXPECT_EQ(ReadFile()["pending"][0]["id"], "fresh");
    }
}

TEST_F(LocalNotifications, AnswersArriveOnTheMainThreadAndNotAfterTheServiceIsGone) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id seen;
    // The thread id starts out as "no thread", so the comparison also fails if the callback didn't
    // run at all.
    service->Schedule(Request("x", 5), [&](ScheduleResult) { seen = std::this_thread::get_id(); });
    world.Step();
    EXPECT_EQ(seen, mainThread);

    bool called = false;
    service->GetSettings([&](NotificationSettings) { called = true; });
    // The request is still open when its service goes. The callback refers to objects its owner
    // may have destroyed by then, so it must be dropped and not run late.
    service.reset();
    world.Step(2);
    EXPECT_FALSE(called);
}

}  // namespace
