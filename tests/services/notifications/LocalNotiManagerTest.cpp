/*
 * Runs the notification manager inside a test scene and checks what it leaves with the
 * notification service. Starting the manager clears old notifications and notes the permission;
 * each loss of focus then gathers candidates from the rules, caps them per day and schedules them
 * together with the boost warnings. Other tests follow a permission request through its answer,
 * settings read, failure and time-out, or reach single rules over ZeltaBus. The clock, the
 * permission status and the DataModel values are shared state, so a test sets the ones its outcome
 * depends on before the launch, focus change or event that reads them.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/events/LocalNotiEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/objects/GameObject.h"
#include "flow/boosts/BoostManager.h"
#include "services/notifications/LocalNotiManager.h"
#include "services/notifications/NotificationsFixture.h"

using namespace notifications_test;
using engine::DateTime;
using sdk::notifications::AuthorizationStatus;
using Zelta::SDK::Notification::LocalNotiManager;
using ZeltaSDK::DataModel;
using Outcome = LocalNotificationService::PermissionScript::Outcome;
using T = NotificationTrigger;

namespace {

// Adds the manager and two readers of the service to the common fixture. Tests call Launch
// themselves, because several of them must first put a permission status or leftover notifications
// in place for the launch to find.
class LocalNotiManagerTest : public NotificationsTest {
protected:
    // The manager in the scene, started.
    LocalNotiManager& Launch() {
        auto& manager = world.CreateObject("LocalNotiManager").AddComponent<LocalNotiManager>();
        // The step lets the new component start. Without it the manager would be returned before
        // its launch work was done. The reference stays usable only until the object is destroyed.
        world.Step();
        return manager;
    }
    size_t CallCount(const std::string& call) const {
        size_t n = 0;
        // Compares the whole recorded text, arguments included, so a request made with other
        // options would not be counted. Each match adds 1 through the bool.
        for (const auto& c : service->Calls()) n += c == call;
        return n;
    }
    std::vector<std::string> PendingIds() {
        std::vector<std::string> out;
        for (const auto& n : service->Pending()) out.push_back(n.identifier);
        return out;
    }
};

TEST_F(LocalNotiManagerTest, EachLaunchClearsWhateverTheGameLeftPendingAndNotesThePermission) {
    service->SetAuthorizationStatus(AuthorizationStatus::Authorized);
    service->Schedule({"airport-Rnd_If_No_Login_3_Days-0", "t", "b", {259200, false}}, nullptr);
    world.Step(300);  // delivers nothing: it is days away
    service->Schedule({"airport-Rnd_If_No_Login_5_Days-1", "t", "b", {1, false}}, nullptr);
    world.Step(120);  // this one is delivered
    // Makes sure the launch has both kinds of leftover to clear: one still pending for days and
    // one already delivered. Otherwise the empty lists below would prove nothing.
    ASSERT_EQ(service->Delivered().size(), 1u);

    Launch();
    EXPECT_TRUE(service->Pending().empty());
    EXPECT_TRUE(service->Delivered().empty());
    EXPECT_TRUE(DataModel::NotiPermission().Value());
}

TEST_F(LocalNotiManagerTest, LosingFocusRebuildsTheWholeSetForTheStateOfThePlayer) {
    service->SetAuthorizationStatus(AuthorizationStatus::Authorized);
    DataModel::Nickname().SetValue("Sam");
    DataModel::DailyRewardTimer().SetValue(DateTime(2026, 3, 9, 10, 0, 0, engine::DateTimeKind::Local));
    Launch();
    // A coin boost with 30 minutes left: its warning is due in 20 minutes, outside the cap.
    Local(2026, 3, 10, 18, 59, 30);
    DataModel::CoinBoostEndUtc().SetValue(DateTime(2026, 3, 10, 17, 29, 30, engine::DateTimeKind::Utc));
    world.runtime().Focus(false);

    // Local time is UTC + 2 h; the day's cap of 3 counts UTC dates. 10 March holds triggers 0, 5, 7, 8
    // and 9 and keeps the best of each tier: 0, 5 and 8.
    const struct {
        const char* id;  // a trailing '?' is the random index 0 or 1
        // Counted from 18:59:30 local. The 19:00 message aims at 19:00:03, so 33 s. The
        // session-hour one drops the seconds of now and adds 3: 18:59:03 the next day is 86400 -
        // 27 = 86373. The bus reminder comes 4 h 10 min after 18:59:00, plus 3 s: 15000 - 27 =
        // 14973.
        int seconds;
        // Rows run by fire time. Where two share a second, the one of higher priority comes first:
        // at 33 s trigger 0 precedes trigger 5, and at 259173 s the 3-day reminder precedes the
        // session-hour message.
        const char* fireUtc;
    } expected[] = {
        {"airport-Rnd_24H_At_19_00-0", 33, "2026-03-10T17:00:03"},
        {"airport-Seq_On_Daily_Reward_Available-0", 33, "2026-03-10T17:00:03"},
        {"airport-BoostCoinExpiresIn10Min-0", 1200, "2026-03-10T17:19:30"},
        {"airport-Seq_Played_Bus_Mission_Less_Than_3-0", 14973, "2026-03-10T21:09:03"},
        {"airport-Rnd_24H_At_Last_Session_Hour-0", 86373, "2026-03-11T16:59:03"},
        {"airport-Rnd_24H_At_19_00-1", 86433, "2026-03-11T17:00:03"},
        {"airport-Rnd_24H_At_Last_Session_Hour-1", 172773, "2026-03-12T16:59:03"},
        {"airport-Rnd_24H_At_19_00-2", 172833, "2026-03-12T17:00:03"},
        {"airport-Rnd_If_No_Login_3_Days-?", 259173, "2026-03-13T16:59:03"},
        {"airport-Rnd_24H_At_Last_Session_Hour-2", 259173, "2026-03-13T16:59:03"},
        {"airport-Rnd_24H_At_19_00-3", 259233, "2026-03-13T17:00:03"},
        {"airport-Rnd_24H_At_Last_Session_Hour-3", 345573, "2026-03-14T16:59:03"},
        {"airport-Rnd_24H_At_19_00-4", 345633, "2026-03-14T17:00:03"},
        {"airport-Rnd_If_No_Login_5_Days-?", 431973, "2026-03-15T16:59:03"},
        {"airport-Rnd_24H_At_19_00-5", 432033, "2026-03-15T17:00:03"},
        {"airport-Rnd_24H_At_19_00-6", 518433, "2026-03-16T17:00:03"},
        {"airport-Rnd_If_No_Login_7_Days-?", 604773, "2026-03-17T16:59:03"},
    };
    const auto file = NotificationsFile();
    const auto& pending = file["pending"];
    // The 17 rows are the 18 candidates, less the two that the cap drops on 10 March, plus the
    // coin warning, which does not pass through the cap. Trigger 9 is dropped because it shares a
    // tier with 5, which ranks higher; 7 loses to 8 in the same way. No other date holds more than
    // 3.
    ASSERT_EQ(pending.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].id);
        const std::string id = pending[i]["id"];
        std::string pattern = expected[i].id;
        // The rest of the id is plain letters, digits, underscores and hyphens, so it can serve as
        // a regular expression unescaped. regex_match must cover the whole id, which rules out a
        // longer index such as 10.
        if (pattern.back() == '?') pattern = pattern.substr(0, pattern.size() - 1) + "[01]";
        EXPECT_TRUE(std::regex_match(id, std::regex(pattern))) << id;
        EXPECT_EQ(pending[i]["seconds"], expected[i].seconds);
        EXPECT_EQ(pending[i]["fireUtc"], std::string(expected[i].fireUtc) + ".0000000Z");
        EXPECT_EQ(std::string(pending[i]["title"]).find("XXX"), std::string::npos);
    }
    const std::string rewardTitle = pending[1]["title"];
    EXPECT_TRUE(rewardTitle == "Your daily reward is ready!" || rewardTitle == "A gift from the precinct") << rewardTitle;
    EXPECT_EQ(pending[2]["title"], "2x Coin Boost");
    EXPECT_EQ(pending[2]["body"], "Your 2x Coin Boost expires in 10 minutes!");
    // Every rotating rule that reached its choice advanced, picked or not (7 and 9 were dropped).
    EXPECT_EQ(*DataModel::NotiMessageSequence().Value(), (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 0, 1, 1, 1}));

    // Regaining focus changes nothing; the next loss builds the set again from empty.
    const size_t calls = service->Calls().size();
    world.runtime().Focus(true);
    EXPECT_EQ(service->Calls().size(), calls);
    world.runtime().Focus(false);
    EXPECT_EQ(NotificationsFile()["pending"].size(), std::size(expected));
    // Had the second loss added to the first set, this would be 36. The 18 are seven 19:00
    // messages, four session-hour ones, three absence reminders, the daily reward and three
    // mission or spending reminders.
    EXPECT_EQ(LocalNotiPipe::AllCandidates.size(), 18u);  // 7 + 4 + 3 + 1 + 3: no promotion
}

// Each case launches its own manager, schedules one notification behind its back and loses focus.
// That notification must survive, which shows that the check comes before the clearing and not
// only before the scheduling.
TEST_F(LocalNotiManagerTest, WithoutPermissionOrWithTheBypassSwitchLosingFocusChangesNothing) {
    const struct {
        const char* name;
        AuthorizationStatus status;
        bool bypass;
    } cases[] = {
        {"not asked yet", AuthorizationStatus::NotDetermined, false},
        {"denied", AuthorizationStatus::Denied, false},
        {"provisional", AuthorizationStatus::Provisional, false},
        {"bypass switch on", AuthorizationStatus::Authorized, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Launch because the manager notes the permission when it starts.
        service->SetAuthorizationStatus(c.status);
        DataModel::ByPassNoti().SetValue(c.bypass);
        auto& manager = Launch();
        // Something scheduled since the launch, as a boost does.
        service->Schedule({"airport-BoostExpExpiresIn10Min-0", "t", "b", {1200, false}}, nullptr);
        world.runtime().Focus(false);
        // Exactly one id is expected even in the later cases, because each launch clears the
        // notification that the case before left pending.
        EXPECT_EQ(PendingIds(), std::vector<std::string>{"airport-BoostExpExpiresIn10Min-0"});
        EXPECT_TRUE(LocalNotiPipe::AllCandidates.empty());
        // Destruction needs the following step to take effect. A manager left over from an earlier
        // case would also react to the next loss of focus.
        engine::Object::Destroy(&manager.gameObject());
        world.Step();
    }
}

TEST_F(LocalNotiManagerTest, TheBoostWarningsSurviveTheRebuildOnlyWhileTheyAreAhead) {
    service->SetAuthorizationStatus(AuthorizationStatus::Authorized);
    // A cap of 0 keeps every rule's candidate out, so whatever is pending afterwards can only be a
    // boost warning, which ignores the cap.
    DataModel::NotiDailyLimit().SetValue(0);
    Launch();
    Local(2026, 3, 10, 12, 0, 0);  // 10:00 UTC
    // The warning belongs 10 minutes before the end, at 09:59 UTC. That is a minute ago, so none
    // is scheduled.
    DataModel::CoinBoostEndUtc().SetValue(DateTime(2026, 3, 10, 10, 9, 0, engine::DateTimeKind::Utc));   // 9 min left
    // The warning is due at 10:15 UTC, 15 minutes ahead, hence the 900 s expected below.
    DataModel::ExpBoostEndUtc().SetValue(DateTime(2026, 3, 10, 10, 25, 0, engine::DateTimeKind::Utc));   // 25 min left
    world.runtime().Focus(false);
    const auto pending = service->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].identifier, "airport-BoostExpExpiresIn10Min-0");
    EXPECT_EQ(pending[0].timeInterval, 900);
    EXPECT_EQ(pending[0].title, "2x EXP Boost");

    // An ended boost gets none.
    DataModel::ExpBoostEndUtc().SetValue(DateTime::MinValue());
    world.runtime().Focus(false);
    EXPECT_TRUE(service->Pending().empty());
}

// Walks through a refused and then a granted request. The order of the cases matters: the grant
// comes last and leaves the status authorised, which the final request in this test relies on.
TEST_F(LocalNotiManagerTest, APermissionAnswerIsReadFromTheSettingsAndRemembered) {
    auto& manager = Launch();
    const struct {
        Outcome outcome;
        const char* log;
        bool authorised;
    } cases[] = {{Outcome::Deny, "Notification request result: Denied", false},
                 {Outcome::Grant, "Notification request result: Authorized", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // Puts the status back to undecided, since a request is skipped once the permission is
        // authorised.
        service->SetAuthorizationStatus(AuthorizationStatus::NotDetermined);
        service->ScriptPermission({c.outcome, 0.0});
        manager.RequestPermission();
        EXPECT_TRUE(manager._requested);
        // The second call finds _requested set, logs and returns without reaching the service.
        // This is why two cases with two calls each add up to only 2 recorded requests.
        manager.RequestPermission();
        EXPECT_TRUE(world.logs().Contains("Has already notification request."));
        // The answer and the settings read that follows it arrive over later steps. Only then is
        // _requested released and _settings filled.
        world.Step(3);
        EXPECT_FALSE(manager._requested);
        ASSERT_TRUE(manager._settings);
        EXPECT_TRUE(world.logs().Contains(c.log));
        EXPECT_EQ(DataModel::NotiPermission().Value(), c.authorised);
        EXPECT_EQ(manager.IsPermissionAuthorized(), c.authorised);
    }
    EXPECT_EQ(*service->LastPermissionOptions(), (sdk::notifications::PermissionOptions{true, true, true, true}));
    EXPECT_EQ(CallCount("RequestPermission badge sound alert pre-permission-dialog"), 2u);

    // Already authorised: no request at all.
    manager.RequestPermission();
    EXPECT_FALSE(manager._requested);
    EXPECT_EQ(CallCount("RequestPermission badge sound alert pre-permission-dialog"), 2u);
}

// Covers both places where the exchange can fail. In either case _requested must be released, or
// one failure would block later requests.
TEST_F(LocalNotiManagerTest, AFailedRequestOrSettingsReadIsLoggedAndALaterRequestTriesAgain) {
    auto& manager = Launch();
    service->ScriptPermission({Outcome::Throws, 0.0});
    manager.RequestPermission();
    // No step is needed here: the exception comes out of the call itself, so the flag is already
    // released when RequestPermission returns.
    EXPECT_FALSE(manager._requested);
    EXPECT_TRUE(world.logs().Contains("Notification request failed: The permission request could not be made."));

    service->ScriptPermission({Outcome::Grant, 0.0});
    service->ScriptSettingsThrows(true);
    manager.RequestPermission();
    world.Step(2);
    EXPECT_FALSE(manager._requested);
    // The permission was granted, but the read of the settings threw, so there is nothing to
    // remember.
    EXPECT_FALSE(manager._settings);
    EXPECT_TRUE(world.logs().Contains("Notification get settings failed: The notification settings could not be read."));
    // The request that threw was recorded too, so the count is 2 and not 1.
    EXPECT_EQ(CallCount("RequestPermission badge sound alert pre-permission-dialog"), 2u);
}

TEST_F(LocalNotiManagerTest, ARequestThatIsNeverAnsweredStopsBlockingAfterTheTimeOut) {
    auto& manager = Launch();
    service->ScriptPermission({Outcome::NoAnswer, 0.0});
    manager.RequestPermission();
    // One second short of the 60 s limit, so the next request is still turned away.
    world.StepSeconds(59);
    manager.RequestPermission();
    EXPECT_EQ(world.logs().Count("Has already notification request."), 1u);
    // Brings the total to 61 s, past the limit. The flag is released although no answer ever came.
    world.StepSeconds(2);
    EXPECT_FALSE(manager._requested);
    EXPECT_TRUE(world.logs().Contains("Notification request got no answer within 60 s"));
    manager.RequestPermission();
    EXPECT_EQ(CallCount("RequestPermission badge sound alert pre-permission-dialog"), 2u);
    EXPECT_TRUE(manager._requested);
}

TEST_F(LocalNotiManagerTest, ALateAnswerOfATimedOutRequestLeavesTheNewerRequestInProgress) {
    auto& manager = Launch();
    // Timeline: the first request starts at 0 s and times out at 60 s; the second starts at 61 s;
    // the first answer arrives at 90 s; the checks run at 96 s, before the second would time out
    // at 121 s.
    service->ScriptPermission({Outcome::Grant, 90.0});
    manager.RequestPermission();
    world.StepSeconds(61);
    service->ScriptPermission({Outcome::NoAnswer, 0.0});
    // With the status undecided again, the Authorized read at the end can only come from the late
    // grant.
    service->SetAuthorizationStatus(AuthorizationStatus::NotDetermined);
    manager.RequestPermission();
    world.StepSeconds(35);  // the first answer arrives
    ASSERT_TRUE(manager._settings);
    EXPECT_EQ(manager._settings->authorizationStatus, AuthorizationStatus::Authorized);
    // The late answer updates the settings but must not release the flag, which by now belongs to
    // the second request.
    EXPECT_TRUE(manager._requested);
}

TEST_F(LocalNotiManagerTest, TheDeveloperHooksRunOneRuleOrSendOneMessageTenSecondsAhead) {
    service->SetAuthorizationStatus(AuthorizationStatus::Authorized);
    // A promotion rule that does not apply gives its reason only while this switch is on, and the
    // first check below looks for that text.
    DataModel::CanLogNoti().SetValue(true);
    auto& manager = Launch();
    using Zelta::Events::ZeltaBus;

    // Check hook: the rule alone, unpublished.
    ZeltaBus::Publish(LocalNotiEvents::ON_CHECK_NOTIFICATION, T::Seq_On_Promoted_On_Session);
    EXPECT_TRUE(world.logs().Contains("Noti Failed: Not promoted in this session"));
    ZeltaBus::Publish(LocalNotiEvents::ON_CHECK_NOTIFICATION, T::Seq_Played_Bus_Mission_Less_Than_3);
    EXPECT_EQ(CandidatesOf(T::Seq_Played_Bus_Mission_Less_Than_3).size(), 1u);
    EXPECT_TRUE(service->Pending().empty());

    // Bypass hook: a random message for triggers 0 to 4, the rotating one for the others.
    ZeltaBus::Publish(LocalNotiEvents::ON_BYPASS_NOTIFICATION, T::Rnd_If_No_Login_3_Days);
    ZeltaBus::Publish(LocalNotiEvents::ON_BYPASS_NOTIFICATION, T::Seq_On_Daily_Reward_Available);
    const auto pending = service->Pending();
    // The candidate left by the check hook is not among these two: the bypass sends its message
    // directly instead of publishing the collected list.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_TRUE(std::regex_match(pending[0].identifier, std::regex("airport-Rnd_If_No_Login_3_Days-[01]")));
    EXPECT_EQ(pending[0].timeInterval, 10);
    EXPECT_EQ(pending[1].identifier, "airport-Seq_On_Daily_Reward_Available-0");
    EXPECT_TRUE(world.logs().Contains("Noti Bypass: " + pending[0].identifier));
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(5), 1);
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(2), 0);

    // The boost warnings have no rule and no pool: nothing, no counter.
    for (T t : {T::BoostCoinExpiresIn10Min, T::BoostExpExpiresIn10Min}) {
        ZeltaBus::Publish(LocalNotiEvents::ON_BYPASS_NOTIFICATION, t);
        ZeltaBus::Publish(LocalNotiEvents::ON_CHECK_NOTIFICATION, t);
    }
    EXPECT_EQ(service->Pending().size(), 2u);
    // Choosing a rotating message for a trigger past the stored counters would lengthen this list,
    // so a size of 10 shows that no choice was made.
    EXPECT_EQ(DataModel::NotiMessageSequence().Value()->size(), 10u);

    // Gone with the manager.
    engine::Object::Destroy(&manager.gameObject());
    // Once the object is gone, the bus no longer reaches the manager, and the event below adds
    // nothing to the two pending messages.
    world.Step();
    ZeltaBus::Publish(LocalNotiEvents::ON_BYPASS_NOTIFICATION, T::Rnd_If_No_Login_5_Days);
    EXPECT_EQ(service->Pending().size(), 2u);
}

}  // namespace
