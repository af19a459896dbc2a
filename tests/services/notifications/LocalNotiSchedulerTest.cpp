/*
 * Calls the rules of the scheduler one by one, without a manager, and checks the times, ids and
 * counters they produce. A rule reads the clock and the player's state from the data models,
 * decides whether it applies, picks a message and adds candidates to LocalNotiPipe, where the
 * tests read them back. Candidates and rotating counters persist between calls, so a test that
 * runs a rule repeatedly either clears the candidates or counts on them adding up.
 */
#include <gtest/gtest.h>

#include <limits>

#include "persistence/BombUIDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "progression/RankUpManager.h"
#include "services/notifications/LocalNotiScheduler.h"
#include "services/notifications/NotificationsFixture.h"

using namespace notifications_test;
using engine::DateTime;
using Zelta::SDK::Notification::LocalNotiScheduler;
using ZeltaSDK::DataModel;
using T = NotificationTrigger;

namespace {

// The readers return candidates in the order they were added, so the comparisons cover the
// sequence of a rule's messages too.
class LocalNotiSchedulerTest : public NotificationsTest {
protected:
    // No test body prepares the scheduler's data, so it is done here before the first rule runs.
    LocalNotiSchedulerTest() { scheduler.Data().SetDatas(); }

    std::vector<int32_t> SecondsOf(T trigger) const {
        std::vector<int32_t> out;
        for (const auto& c : CandidatesOf(trigger)) out.push_back(c.Seconds);
        return out;
    }
    std::vector<std::string> IdsOf(T trigger) const {
        std::vector<std::string> out;
        for (const auto& c : CandidatesOf(trigger)) out.push_back(c.Id);
        return out;
    }
    bool Logged(const std::string& text) { return world.logs().Contains(text); }

    LocalNotiScheduler scheduler;
};

// From 18:59:30 the first message is 33 s away, at 19:00:03. The next six follow at the stored
// interval, here 86400 s, which gives 33 + 6 * 86400 = 518433 for the last.
TEST_F(LocalNotiSchedulerTest, TheDailyMessagesStartAtTheTargetHourAndFollowEveryCheckInterval) {
    Local(2026, 3, 10, 18, 59, 30);
    scheduler.Schedule_Rnd_24H_At_19_00();
    EXPECT_EQ(SecondsOf(T::Rnd_24H_At_19_00),
              (std::vector<int32_t>{33, 86433, 172833, 259233, 345633, 432033, 518433}));
    EXPECT_EQ(IdsOf(T::Rnd_24H_At_19_00)[6], "airport-Rnd_24H_At_19_00-6");
    // Local 19:00:03 is 17:00:03 UTC.
    EXPECT_EQ(CandidatesOf(T::Rnd_24H_At_19_00)[0].WhenUtc, DateTime(2026, 3, 10, 17, 0, 3));

    LocalNotiPipe::ClearAllCandidates();
    // Exactly 19:00:00 already counts as passed, although the message would be due at 19:00:03.
    // The first one therefore moves to tomorrow: 86400 + 3 = 86403.
    Local(2026, 3, 10, 19, 0, 0);
    DataModel::NotiCheckEveryHour().SetValue(3);
    scheduler.Schedule_Rnd_24H_At_19_00();
    const auto seconds = SecondsOf(T::Rnd_24H_At_19_00);
    ASSERT_EQ(seconds.size(), 7u);
    EXPECT_EQ(seconds[0], 86403);
    // The interval applies only between messages, so the second comes 3 hours after the first, at
    // 97203 s, and not on the next day.
    EXPECT_EQ(seconds[1], 86403 + 3 * 3600);
}

// The seconds of now are dropped and 3 are added: 14:27:45 becomes 14:27:03 on the next day, 86400
// - 45 + 3 = 86358. Three more follow, each a day later.
TEST_F(LocalNotiSchedulerTest, TheSessionHourMessagesComeDailyAtTheMinuteOfNow) {
    Local(2026, 3, 10, 14, 27, 45);
    scheduler.Schedule_Rnd_24H_At_Last_Session_Hour();
    EXPECT_EQ(SecondsOf(T::Rnd_24H_At_Last_Session_Hour), (std::vector<int32_t>{86358, 172758, 259158, 345558}));
    EXPECT_EQ(IdsOf(T::Rnd_24H_At_Last_Session_Hour),
              (std::vector<std::string>{"airport-Rnd_24H_At_Last_Session_Hour-0", "airport-Rnd_24H_At_Last_Session_Hour-1",
                                        "airport-Rnd_24H_At_Last_Session_Hour-2", "airport-Rnd_24H_At_Last_Session_Hour-3"}));
}

// Same rounding as the session-hour messages: whole days less 42 s. Three days give 259200 - 42 =
// 259158.
TEST_F(LocalNotiSchedulerTest, TheAbsenceRemindersComeAfterTheirDaysWithARandomMessage) {
    Local(2026, 3, 10, 14, 27, 45);
    scheduler.Schedule_Rnd_If_No_Login_3_Days();
    scheduler.Schedule_Rnd_If_No_Login_5_Days();
    scheduler.Schedule_Rnd_If_No_Login_7_Days();
    EXPECT_EQ(SecondsOf(T::Rnd_If_No_Login_3_Days), std::vector<int32_t>{259158});
    EXPECT_EQ(SecondsOf(T::Rnd_If_No_Login_5_Days), std::vector<int32_t>{431958});
    EXPECT_EQ(SecondsOf(T::Rnd_If_No_Login_7_Days), std::vector<int32_t>{604758});
    for (T t : {T::Rnd_If_No_Login_3_Days, T::Rnd_If_No_Login_5_Days, T::Rnd_If_No_Login_7_Days}) {
        const std::string id = IdsOf(t)[0];
        const std::string prefix = "airport-" + Zelta::SDK::Notification::NotificationTriggerName(t) + "-";
        // The message is drawn at random from two, so either index is right and the test cannot
        // ask for one of them.
        EXPECT_TRUE(id == prefix + "0" || id == prefix + "1") << id;
    }
    // Random messages leave the rotating counters alone.
    EXPECT_EQ(*DataModel::NotiMessageSequence().Value(), std::vector<int32_t>(10, 0));
}

// The reward falls due at the midnight after the last claim, and the reminder takes the first
// 19:00:03 that is past both that midnight and now. Claimed on the 10th at 10:00 and seen at
// 12:00, that is the 11th: 31 h + 3 s = 111603.
TEST_F(LocalNotiSchedulerTest, TheDailyRewardReminderAnnouncesTheNextDaysRewardAtTheTargetHour) {
    const struct {
        const char* name;
        DateTime lastClaim;  // local
        DateTime now;        // local
        int32_t seconds;
    } cases[] = {
        {"claimed this morning: tomorrow at 19:00", DateTime(2026, 3, 10, 10, 0, 0), DateTime(2026, 3, 10, 12, 0, 0), 111603},
        {"claimed this evening after 19:00: tomorrow", DateTime(2026, 3, 10, 20, 0, 0), DateTime(2026, 3, 10, 20, 30, 0), 81003},
        {"due since midnight, 19:00 still ahead: today", DateTime(2026, 3, 9, 10, 0, 0), DateTime(2026, 3, 10, 12, 0, 0), 25203},
        {"due, 19:00 passed: tomorrow", DateTime(2026, 3, 9, 10, 0, 0), DateTime(2026, 3, 10, 20, 0, 0), 82803},
        {"due for days: the next 19:00", DateTime(2026, 2, 1, 9, 0, 0), DateTime(2026, 3, 10, 18, 59, 30), 33},
    };
    int expectedCounter = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalNotiPipe::ClearAllCandidates();
        // The dates in the table carry no kind, so they are marked as local here before they are
        // stored as the last claim.
        DataModel::DailyRewardTimer().SetValue(DateTime::SpecifyKind(c.lastClaim, engine::DateTimeKind::Local));
        Local(c.now.Year(), c.now.Month(), c.now.Day(), c.now.Hour(), c.now.Minute(), c.now.Second());
        scheduler.Schedule_Seq_On_Daily_Reward_Available();
        EXPECT_EQ(SecondsOf(T::Seq_On_Daily_Reward_Available), std::vector<int32_t>{c.seconds});
        // The counter is not reset between cases. With two messages in the pool the index
        // alternates 0, 1, 0, 1, 0, and after five cases the stored counter is 5.
        EXPECT_EQ(IdsOf(T::Seq_On_Daily_Reward_Available)[0],
                  "airport-Seq_On_Daily_Reward_Available-" + std::to_string(expectedCounter % 2));
        ++expectedCounter;
    }
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(5), 5);
}

// Tries the rule without a RankUpManager, with one that saw no promotion, and with one that did.
// The reason for a refusal is logged only while CanLogNoti is on.
TEST_F(LocalNotiSchedulerTest, ThePromotionReminderNeedsAPromotionInThisRun) {
    Local(2026, 3, 10, 14, 27, 45);
    scheduler.Schedule_Seq_On_Promoted_On_Session();
    EXPECT_FALSE(Logged("Noti Failed: Not promoted in this session"));
    DataModel::CanLogNoti().SetValue(true);
    scheduler.Schedule_Seq_On_Promoted_On_Session();
    EXPECT_TRUE(Logged("Noti Failed: Not promoted in this session"));
    auto& rankUp = world.CreateObject("RankUp").AddComponent<RankUpManager>();
    scheduler.Schedule_Seq_On_Promoted_On_Session();
    EXPECT_TRUE(CandidatesOf(T::Seq_On_Promoted_On_Session).empty());

    rankUp.isRankUped = true;
    scheduler.Schedule_Seq_On_Promoted_On_Session();
    // Four hours after 14:27:00, plus 3 s, is 18:27:03: 14400 - 42 = 14358.
    EXPECT_EQ(SecondsOf(T::Seq_On_Promoted_On_Session), std::vector<int32_t>{14358});
    // Of the four calls only the last got as far as choosing a message, so refused calls do not
    // use up a place in the rotation.
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(6), 1);
}

// Index 2 still gets a reminder, 3 and anything above do not. Unlike the promotion rule, these log
// their reason without CanLogNoti being switched on.
TEST_F(LocalNotiSchedulerTest, TheMissionRemindersStopAtTheThirdMissionAndAlwaysSayWhy) {
    Local(2026, 3, 10, 14, 27, 45);
    ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().SetValue(2);
    ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().SetValue(2);
    scheduler.Schedule_Seq_Played_Stadium_Mission_Less_Than_3();
    scheduler.Schedule_Seq_Played_Bus_Mission_Less_Than_3();
    // Due 4 h 10 min after 14:27:00, plus 3 s: 15000 - 42 = 14958, ten minutes later than the
    // promotion and spending reminders.
    EXPECT_EQ(SecondsOf(T::Seq_Played_Stadium_Mission_Less_Than_3), std::vector<int32_t>{14958});
    EXPECT_EQ(SecondsOf(T::Seq_Played_Bus_Mission_Less_Than_3), std::vector<int32_t>{14958});

    ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().SetValue(3);
    ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().SetValue(7);
    scheduler.Schedule_Seq_Played_Stadium_Mission_Less_Than_3();
    scheduler.Schedule_Seq_Played_Bus_Mission_Less_Than_3();
    // The candidates were not cleared, so these are the two from the first round; the second added
    // none.
    EXPECT_EQ(LocalNotiPipe::AllCandidates.size(), 2u);
    EXPECT_TRUE(Logged("Noti Failed: Seat mission played 3 or more"));
    EXPECT_TRUE(Logged("Noti Failed: Passenger mission played 3 or more"));
}

// The reminder is left out only when all three hold: something was bought, gold is at most 3000
// and diamonds are at most 20. The limits themselves still count as little money, so 3001 or 21 is
// enough to bring it back.
TEST_F(LocalNotiSchedulerTest, TheSpendingReminderSkipsOnlyABuyerWithLittleMoney) {
    Local(2026, 3, 10, 14, 27, 45);
    const struct {
        int gold;
        int diamonds;
        bool bought;
        bool reminded;
    } cases[] = {
        {3000, 20, true, false}, {3001, 20, true, true}, {3000, 21, true, true}, {0, 0, false, true}, {5000, 50, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) + " gems, bought " + (c.bought ? "yes" : "no"));
        LocalNotiPipe::ClearAllCandidates();
        // Without this, the reason logged by the first case would still be found in the later
        // ones, where it must be absent.
        world.logs().Clear();
        DataModel::GoldCount().SetValue(c.gold);
        DataModel::DiamondCount().SetValue(c.diamonds);
        // Written in both directions, so that a purchase from an earlier case does not stay in the
        // inventory.
        DataModel::InventoryStates().SetItem(2, 4, c.bought);
        scheduler.Schedule_Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus();
        EXPECT_EQ(SecondsOf(T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus),
                  c.reminded ? std::vector<int32_t>{14358} : std::vector<int32_t>{});
        EXPECT_EQ(Logged("Noti Failed: User Has 3000 gold 20 gem  skin True"), !c.reminded);
    }
}

// Position 0 of each row is owned from the start and does not count, and row 0, the characters,
// does not count at the other positions tried. The same position 7 is free as a character but a
// purchase as a dog, so the row has to be looked at as well.
TEST_F(LocalNotiSchedulerTest, ABoughtItemIsADogCarOrGunBeyondTheStartingOnes) {
    const struct {
        const char* name;
        int category;
        int position;
        bool bought;
    } cases[] = {
        {"nothing but the start", -1, 0, false}, {"the other first-run character", 0, 7, false},
        {"another character", 0, 3, false},      {"a dog at position 7", 1, 7, true},
        {"a car", 2, 1, true},                   {"the last gun", 3, 11, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, since SetItem would otherwise leave the items of earlier cases
        // bought.
        DataModel::InventoryStates().SetValue(ZeltaSDK::MakeArray2D<bool>(
            {{true, false, false, false, false, false, false, false, false, false, false, false},
             {true, false, false, false, false, false, false, false, false, false},
             {true, false, false, false, false, false, false, false, false, false, false, false},
             {true, false, false, false, false, false, false, false, false, false, false, false}}));
        // A category of -1 leaves the starting inventory as it is.
        if (c.category >= 0) DataModel::InventoryStates().SetItem(c.category, c.position, true);
        EXPECT_EQ(LocalNotiScheduler::IsAnySkinBuyed(), c.bought);
    }
}

// The counter is read first and advanced afterwards: 5 modulo 2 gives message 1 and stores 6, then
// 6 gives message 0 and stores 7.
TEST_F(LocalNotiSchedulerTest, TheRotatingChoiceTakesTheCounterModuloTheCountAndAlwaysAdvances) {
    DataModel::NotiMessageSequence().SetItem(7, 5);
    EXPECT_EQ(LocalNotiScheduler::GetSequenceData(T::Seq_Played_Stadium_Mission_Less_Than_3, 2), 1);
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(7), 6);
    EXPECT_EQ(LocalNotiScheduler::GetSequenceData(T::Seq_Played_Stadium_Mission_Less_Than_3, 2), 0);

    // Damaged stored counters still pick a message of the pool.
    DataModel::NotiMessageSequence().SetItem(8, -3);
    // In C++, -3 % 2 is -1, which is no valid index. The choice brings it into range as 1, while
    // the counter itself simply moves on to -2.
    EXPECT_EQ(LocalNotiScheduler::GetSequenceData(T::Seq_Played_Bus_Mission_Less_Than_3, 2), 1);
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(8), -2);
    DataModel::NotiMessageSequence().SetItem(9, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(LocalNotiScheduler::GetSequenceData(T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus, 2), 1);
    // The largest int32 is odd, hence message 1 above. Adding 1 to it would overflow, so the
    // counter starts again at 0.
    EXPECT_EQ(DataModel::NotiMessageSequence().Item(9), 0);

    // A trigger past the stored counters gets one, the others kept.
    EXPECT_EQ(LocalNotiScheduler::GetSequenceData(T::BoostExpExpiresIn10Min, 3), 0);
    // Trigger 11 needs twelve entries. The list grows from ten, the new entry 10 is filled with 0,
    // and entry 11 is 1 after its first use.
    EXPECT_EQ(*DataModel::NotiMessageSequence().Value(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 7, -2, 0, 0, 1}));
    // An empty pool has no message to choose, and a modulo by 0 is undefined, so the count is
    // rejected with an exception.
    EXPECT_THROW(LocalNotiScheduler::GetSequenceData(T::Seq_On_Daily_Reward_Available, 0), engine::ArgumentError);
}

// An hour outside the day falls back to 19, while an interval too large for the calendar makes the
// rule throw partway through. ScheduleAllNotifications catches that for each rule, so the others
// still run.
TEST_F(LocalNotiSchedulerTest, BadTimingDataCostsOnlyItsOwnRule) {
    Local(2026, 3, 10, 18, 59, 30);
    DataModel::NotiTargetHour().SetValue(24);
    DataModel::NotiCheckEveryHour().SetValue(std::numeric_limits<int32_t>::max());
    scheduler.ScheduleAllNotifications();
    EXPECT_TRUE(Logged("NotiTargetHour 24 is not an hour of the day; the reminders use 19."));
    // The first daily message still comes at 19:00; the second lies beyond the calendar.
    EXPECT_EQ(SecondsOf(T::Rnd_24H_At_19_00), std::vector<int32_t>{33});
    // The second message would lie about 245,000 years ahead, so its date cannot be formed. The
    // first had already been added and is kept.
    EXPECT_TRUE(Logged("Noti rule Rnd_24H_At_19_00 failed: ArgumentError"));
    EXPECT_EQ(SecondsOf(T::Rnd_24H_At_Last_Session_Hour).size(), 4u);
    EXPECT_EQ(SecondsOf(T::Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus).size(), 1u);
}

}  // namespace
