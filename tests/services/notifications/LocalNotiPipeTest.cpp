/*
 * Checks how candidates become scheduled notifications. BuildForSingleDay chooses within one day
 * by tier and priority; ScheduleAllNotifications groups the collected candidates by UTC date,
 * applies that choice to each day and hands the picks to the service; SendSingleNotification goes
 * straight to the service. Candidates and picks live in static members of LocalNotiPipe, so they
 * carry over from one call to the next until they are cleared.
 */
#include <gtest/gtest.h>

#include <limits>

#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/NotificationsFixture.h"

using namespace notifications_test;
using engine::DateTime;
using ZeltaSDK::DataModel;
using T = NotificationTrigger;

namespace {

// Builds a candidate with fixed texts and 100 seconds. The seconds do not follow from the date, so
// a test can vary the day without changing what is scheduled. An empty id is replaced by the usual
// one, the prefix, the trigger's name and index 0.
LocalNotiCandidate Candidate(T trigger, DateTime whenUtc = DateTime(2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc),
                             std::string id = "") {
    LocalNotiCandidate c;
    c.Trigger = trigger;
    c.WhenUtc = whenUtc;
    c.Seconds = 100;
    c.Id = id.empty() ? "airport-" + Zelta::SDK::Notification::NotificationTriggerName(trigger) + "-0" : id;
    c.Title = "title";
    c.Body = "body";
    return c;
}

// Keeps the order of the list, so the comparisons check the ranking as well as the selection.
std::vector<T> Triggers(const std::vector<LocalNotiCandidate>& list) {
    std::vector<T> out;
    for (const auto& c : list) out.push_back(c.Trigger);
    return out;
}

// The table fixes the ranking. Triggers 0 to 4 form the first tier, where a higher number ranks
// higher. With 7, 9, 1 and 8 and two places, 1 and 9 win, because 9 belongs to the second tier
// while 7 and 8 are in the third.
TEST(LocalNotiPipeDay, ADayOverTheCapGivesEachTierItsBestThenTheBestOfTheRest) {
    const struct {
        const char* name;
        std::vector<T> day;
        int capacity;
        std::vector<T> picked;
    } cases[] = {
        {"one per tier", {T(0), T(2), T(5), T(7)}, 3, {T(2), T(5), T(7)}},
        {"all in tier 1", {T(0), T(1), T(2), T(3)}, 3, {T(3), T(2), T(1)}},
        {"within the cap, by priority", {T(7), T(0), T(5)}, 3, {T(0), T(5), T(7)}},
        {"fewer places than tiers", {T(7), T(9), T(1), T(8)}, 2, {T(1), T(9)}},
        {"rest after the tiers", {T(4), T(3), T(2), T(6), T(8)}, 4, {T(4), T(3), T(6), T(8)}},
        {"one per trigger first", {T(5), T(5), T(5), T(0)}, 1, {T(0)}},
        {"a cap of 0", {T(0), T(5)}, 0, {}},
        {"a negative cap", {T(0)}, -1, {}},
        {"a boost warning ranks last", {T(11), T(9)}, 2, {T(9), T(11)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LocalNotiCandidate> day;
        for (T t : c.day) day.push_back(Candidate(t));
        // The result is ordered by priority, not by the order of picking. In the case with four
        // places, 4, 6 and 8 are taken first as the best of their tiers, then 3 fills the last
        // place, yet 3 stands second in the result.
        EXPECT_EQ(Triggers(LocalNotiPipe::BuildForSingleDay(day, c.capacity)), c.picked);
    }

    // The first candidate of a trigger is the one kept.
    const auto picked = LocalNotiPipe::BuildForSingleDay({Candidate(T(6), {}, "first"), Candidate(T(6), {}, "second")}, 3);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].Id, "first");
    EXPECT_EQ(LocalNotiPipe::GetPriority(T::BoostCoinExpiresIn10Min),
              (LocalNotiPipe::Priority{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}));
}

class LocalNotiPipeTest : public NotificationsTest {};

// The two times are one hour apart and fall on the same local date, 11 March. Grouped by local
// date, all five candidates would compete for 2 places; by UTC date, each day gets its own 2.
TEST_F(LocalNotiPipeTest, CandidatesAreCappedPerUtcDateAndPublishedDayByDay) {
    const DateTime late(2026, 3, 10, 23, 30, 0, engine::DateTimeKind::Utc);  // 01:30 local on the 11th
    const DateTime early(2026, 3, 11, 0, 30, 0, engine::DateTimeKind::Utc);
    // The later day is added first on purpose: the calls below must still start with 10 March.
    LocalNotiPipe::AddCandidate(Candidate(T(7), early, "b7"));
    LocalNotiPipe::AddCandidate(Candidate(T(0), late, "a0"));
    LocalNotiPipe::AddCandidate(Candidate(T(1), late, "a1"));
    LocalNotiPipe::AddCandidate(Candidate(T(2), late, "a2"));
    LocalNotiPipe::AddCandidate(Candidate(T(5), early, "b5"));
    DataModel::NotiDailyLimit().SetValue(2);
    LocalNotiPipe::ScheduleAllNotifications();

    ASSERT_EQ(LocalNotiPipe::PickedByDay.size(), 2u);
    // All three candidates of this day are in one tier, so 2 takes the tier's place and 1, the
    // best of the rest, the second. Trigger 0 is dropped. The key is midnight of the UTC date.
    EXPECT_EQ(Triggers(LocalNotiPipe::PickedByDay.at(DateTime(2026, 3, 10))), (std::vector<T>{T(2), T(1)}));
    EXPECT_EQ(Triggers(LocalNotiPipe::PickedByDay.at(DateTime(2026, 3, 11))), (std::vector<T>{T(5), T(7)}));
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"Schedule a2 100", "Schedule a1 100", "Schedule b5 100",
                                                          "Schedule b7 100"}));

    // A cap of 0 keeps every day with candidates in the picks, empty.
    LocalNotiPipe::PickedByDay.clear();
    DataModel::NotiDailyLimit().SetValue(0);
    LocalNotiPipe::ScheduleAllNotifications();
    ASSERT_EQ(LocalNotiPipe::PickedByDay.size(), 2u);
    EXPECT_TRUE(LocalNotiPipe::PickedByDay.begin()->second.empty());
    // Still the four calls of the first run. The five candidates were not cleared, so the days
    // exist again, but nothing is picked from them.
    EXPECT_EQ(service->Calls().size(), 4u);
}

TEST_F(LocalNotiPipeTest, NoCandidateIsAWarningAndARefusedScheduleIsLogged) {
    LocalNotiPipe::ScheduleAllNotifications();
    EXPECT_TRUE(world.logs().Contains("ScheduleAndForEachPicks: hiç aday yok."));
    EXPECT_TRUE(service->Calls().empty());

    service->ScriptScheduleError("The system refused it.");
    LocalNotiPipe::SendSingleNotification(Candidate(T(3)));
    // The refusal is reported through a callback, which needs a step to arrive.
    world.Step();
    const auto errors = world.logs().Texts(engine::LogLevel::Error);
    // A single entry also shows that the message about the empty candidate list was not logged as
    // an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Noti Failed: The system refused it.");
}

// Nothing is added to AllCandidates and no cap applies. The candidate's seconds become the
// interval unchanged, and the notification does not repeat.
TEST_F(LocalNotiPipeTest, ASingleNotificationGoesOutAtOnceWithTheCandidatesTexts) {
    LocalNotiCandidate c = Candidate(T::BoostExpExpiresIn10Min);
    c.Seconds = 1200;
    c.Title = "2x EXP Boost";
    c.Body = "Soon over";
    LocalNotiPipe::SendSingleNotification(c);
    const auto pending = service->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].identifier, "airport-BoostExpExpiresIn10Min-0");
    EXPECT_EQ(pending[0].title, "2x EXP Boost");
    EXPECT_EQ(pending[0].body, "Soon over");
    EXPECT_EQ(pending[0].timeInterval, 1200);
    EXPECT_FALSE(pending[0].repeats);
    // Gives the callback time to run, so that the missing error means success and not merely an
    // answer still on its way.
    world.Step();
    EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
