/*
 * Pins the arithmetic behind the game's local notifications with tables of worked dates: which
 * hour a reminder falls on, how many seconds away a time is, and how the id is spelled. The static
 * helpers take the current time as an argument, so those tests need no fixture. AddCandidate reads
 * the clock and appends to the shared LocalNotiPipe::AllCandidates, so its test runs on
 * NotificationsTest, which empties that list and sets the clock to 10:00 UTC at an offset of two
 * hours.
 */
#include <gtest/gtest.h>

#include "services/notifications/NotiUtils.h"
#include "services/notifications/NotificationsFixture.h"

using namespace notifications_test;
using engine::DateTime;
using engine::DateTimeKind;
using Zelta::Utils::NotiUtils;
using ZeltaSDK::DataModel;

namespace {

// An hour that has just struck counts as gone: at 19:00:00 exactly, and one millisecond later, the
// answer for 19 is tomorrow. Hour 0 asked at 23:30 on 31 December has to carry through day, month
// and year to 1 January 2027.
TEST(NotiUtils, TheNextRoundedHourIsTodayWhileAheadElseTomorrowInTheSameKind) {
    const struct {
        DateTime now;
        int hour;
        DateTime expected;
    } cases[] = {
        {DateTime(2026, 3, 10, 18, 59, 30, DateTimeKind::Local), 19, DateTime(2026, 3, 10, 19, 0, 0)},
        {DateTime(2026, 3, 10, 19, 0, 0, DateTimeKind::Local), 19, DateTime(2026, 3, 11, 19, 0, 0)},
        {DateTime(2026, 3, 10, 19, 0, 0, 1, DateTimeKind::Local), 19, DateTime(2026, 3, 11, 19, 0, 0)},
        {DateTime(2026, 12, 31, 23, 30, 0, DateTimeKind::Local), 0, DateTime(2027, 1, 1, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToString("o"));
        const DateTime next = NotiUtils::GetNextRoundedHour(c.now, c.hour);
        EXPECT_EQ(next, c.expected);
        // The expected times are built without naming a kind, so the kind needs a check of its
        // own.
        EXPECT_EQ(next.Kind(), DateTimeKind::Local);
    }
    EXPECT_EQ(NotiUtils::TruncateToMinute(DateTime(2026, 3, 10, 14, 27, 45, 999, DateTimeKind::Utc)),
              DateTime(2026, 3, 10, 14, 27, 0));
}

// The seconds of the target are dropped and three are added before subtracting. From 18:59:30 to
// 19:00:00 that is 30 + 3 = 33; from 14:27:45 to the same time next day the target becomes
// 14:27:03, so 86400 - 42 = 86358. A past target gives a negative number, and a span of 7000 years
// stops at the largest int32_t instead of wrapping.
TEST(NotiUtils, SecondsRunToSecondThreeOfTheTargetMinuteRoundedHalfToEven) {
    const struct {
        DateTime now;
        DateTime when;
        int32_t seconds;
    } cases[] = {
        {DateTime(2026, 3, 10, 18, 59, 30), DateTime(2026, 3, 10, 19, 0, 0), 33},
        {DateTime(2026, 3, 10, 14, 27, 45), DateTime(2026, 3, 11, 14, 27, 45), 86358},
        {DateTime(2026, 3, 10, 14, 27, 1), DateTime(2026, 3, 10, 14, 27, 59), 2},      // minute already begun
        {DateTime(2026, 3, 10, 14, 27, 3), DateTime(2026, 3, 10, 14, 27, 30), 0},      // its second 3 is now
        {DateTime(2026, 3, 10, 14, 27, 10), DateTime(2026, 3, 10, 14, 27, 30), -7},    // passed
        {DateTime(2026, 3, 10, 18, 59, 59, 500), DateTime(2026, 3, 10, 19, 0, 0), 4},  // 3.5 -> 4
        {DateTime(2026, 3, 10, 18, 59, 58, 500), DateTime(2026, 3, 10, 19, 0, 0), 4},  // 4.5 -> 4
        {DateTime(2026, 3, 10, 18, 59, 57, 500), DateTime(2026, 3, 10, 19, 0, 0), 6},  // 5.5 -> 6
        {DateTime(2026, 3, 10, 18, 59, 57, 400), DateTime(2026, 3, 10, 19, 0, 0), 6},  // 5.6 -> 6
        {DateTime(2000, 1, 1), DateTime(9000, 1, 1), std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToString("o") + " to " + c.when.ToString("o"));
        EXPECT_EQ(NotiUtils::SecondsUntil(c.now, c.when), c.seconds);
    }
}

TEST(NotiUtils, IdsCarryTheTriggersNameAndTheIndex) {
    EXPECT_EQ(NotiUtils::BuildId(NotificationTrigger::BoostExpExpiresIn10Min, 0), "airport-BoostExpExpiresIn10Min-0");
    EXPECT_EQ(NotiUtils::BuildId(NotificationTrigger::Rnd_If_No_Login_3_Days, 1), "airport-Rnd_If_No_Login_3_Days-1");
    EXPECT_EQ(NotiUtils::BuildId(NotificationTrigger::Rnd_24H_At_19_00, 12), "airport-Rnd_24H_At_19_00-12");
}

class NotiUtilsCandidates : public NotificationsTest {};

TEST_F(NotiUtilsCandidates, OnlyAPositiveDelayMakesACandidateAndTheLogNeedsTheSwitch) {
    NotiUtils::AddCandidate(NotificationTrigger::Seq_On_Promoted_On_Session, 1, "Title", "Body", 90);
    NotiUtils::AddCandidate(NotificationTrigger::Seq_On_Promoted_On_Session, 0, "T", "B", 0);
    // One accepted and one refused candidate have gone by, and neither may log while the switch is
    // off.
    EXPECT_TRUE(world.logs().entries.empty());

    DataModel::CanLogNoti().SetValue(true);
    NotiUtils::AddCandidate(NotificationTrigger::Rnd_If_No_Login_5_Days, 0, "T", "B", -3);
    NotiUtils::AddCandidate(NotificationTrigger::Rnd_If_No_Login_5_Days, 1, "T", "B", 3600);

    // Of the delays 90, 0, -3 and 3600 the two positive ones remain, in the order they were added.
    ASSERT_EQ(LocalNotiPipe::AllCandidates.size(), 2u);
    const LocalNotiCandidate& first = LocalNotiPipe::AllCandidates[0];
    EXPECT_EQ(first.Trigger, NotificationTrigger::Seq_On_Promoted_On_Session);
    EXPECT_EQ(first.Id, "airport-Seq_On_Promoted_On_Session-1");
    EXPECT_EQ(first.Seconds, 90);
    EXPECT_EQ(first.Title, "Title");
    EXPECT_EQ(first.Body, "Body");
    // 10:00:00 UTC plus 90 seconds; a time taken from the local clock would read 12:01:30.
    EXPECT_EQ(first.WhenUtc, DateTime(2026, 3, 10, 10, 1, 30));
    EXPECT_EQ(first.WhenUtc.Kind(), DateTimeKind::Utc);

    const auto errors = world.logs().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Noti Failed Time Short airport-Rnd_If_No_Login_5_Days-0"), std::string::npos);
    // The date in the log is day first and in UTC: 10:00 plus 3600 seconds is 11:00.
    EXPECT_NE(errors[1].find("Noti Success: airport-Rnd_If_No_Login_5_Days-1 Date:10/03/2026 11:00:00 "), std::string::npos);
}

}  // namespace
