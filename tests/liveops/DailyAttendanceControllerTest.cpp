// The login calendar on a small hand-wired popup: which day is new, what each week shows, what a
// tap claims and pays, and that every queue turn it is given ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "liveops/DailyAttendanceController.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using engine::DateTime;
using engine::DateTimeKind;
using Type = DailyReward::RewardType;
using ZeltaSDK::DataModel;

namespace {

// Sets just the kind and the amount; any other field of the reward keeps its default.
DailyReward Day(Type type, int32_t amount) {
    DailyReward reward;
    reward.rewardType = type;
    reward.rewardAmount = amount;
    return reward;
}

// Joins the nine free-tool marks in index order, so one string comparison catches a missing mark
// as well as one set at the wrong index.
std::string FreeStates() {
    std::string out;
    for (int32_t i = 0; i < 9; ++i) out += (i ? "," : "") + std::to_string(DataModel::VideoButtonFreeStates().Item(i) ? 1 : 0);
    return out;
}

// The tests talk to the calendar through the save (DataModel) and the game's reward table. Both
// outlive a single calendar, so what one claims is what the next one starts from. Set the table,
// the claimed count and the timer before StartCalendar, which reads them while it steps the world.
class DailyAttendanceTest : public ServicesTest {
protected:
    // Static because the constructor calls it to build the argument for the base class, before
    // this object's own members exist.
    static engine::testing::World::Options At(DateTime utc) {
        engine::testing::World::Options options;
        options.utcNow = utc;
        return options;
    }

    // The clock starts at 09:00 UTC on 10 March, far from midnight and from the month's end, so
    // adding or taking away one day changes the day number and leaves the month alone.
    DailyAttendanceTest() : ServicesTest(At(DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc))) {
        AmplitudeManager::InitSDK("k", "");
        auto& managers = world.CreateObject("Managers");
        game = managers.AddComponent<GameManager>();
        queue = managers.AddComponent<MainPageOrganizator>();
    }

    // A calendar started on the save as it is now, with its first frame behind it.
    DailyAttendanceController& StartCalendar() {
        // Earlier calendars are not destroyed when a test starts another, so the counter gives
        // each root its own name.
        auto& root = world.CreateObject("Calendar" + std::to_string(++started));
        auto& calendar = root.AddComponent<DailyAttendanceController>();
        auto& popup = root.CreateChild("Popup");
        popup.SetActive(false);
        calendar.popup = popup;
        calendar.contentSprites = {"cell", "cell_today"};
        for (int32_t kind = 0; kind < 12; ++kind) calendar.itemSprites.push_back("kind" + std::to_string(kind));
        // One image for the first week, one for the second, and the last for every week after
        // that.
        calendar.lastDayImages = {"week0", "week1", "later"};
        calendar.lastDayImageHolder = popup.AddComponent<engine::Image>();
        // A child of the root, not of the popup, so hiding the popup does not hide the marker with
        // it.
        calendar.buttonUnlem = root.CreateChild("Marker");
        for (int32_t d = 0; d < 7; ++d) {
            auto& cell = popup.CreateChild("Day" + std::to_string(d + 1));
            DailyAttendanceUIObject ui;
            ui.glowAnimation = cell.CreateChild("Glow");
            ui.collectedStatePanel = cell.CreateChild("Claimed");
            ui.tutorial = cell.CreateChild("Pointer");
            // The glow and the claimed panel start off, so finding one on later shows that the
            // calendar switched it on.
            ui.glowAnimation->SetActive(false);
            ui.collectedStatePanel->SetActive(false);
            ui.contentBgImage = cell.AddComponent<engine::Image>();
            ui.itemImage = cell.CreateChild("Item").AddComponent<engine::Image>();
            ui.amountText = cell.CreateChild("Amount").AddComponent<engine::UIText>();
            ui.dayText = cell.CreateChild("DayText").AddComponent<engine::UIText>();
            // Pushed in day order: Day1 sits at index 0, and that index is what OnItemClicked
            // takes.
            calendar.dailyAttendanceUIObjects.push_back(ui);
        }
        // The fields above are filled in after AddComponent, so all the wiring has to be done
        // before this step, during which the calendar fills its cells. A field set later would
        // miss that.
        world.Step(3);
        return calendar;
    }

    // The next server day: the clock moves on and the day's calendar starts (the main menu again).
    DailyAttendanceController& NextDay() {
        // Moves the clock by exactly one day and leaves the save alone, so the new calendar sees
        // the previous one's claim as yesterday's.
        world.clock().SetUtcNow(world.clock().UtcNow().AddDays(1));
        return StartCalendar();
    }

    std::vector<Type> Kinds(const DailyAttendanceController& calendar) {
        std::vector<Type> kinds;
        for (const auto& cell : calendar.dailyAttendanceUIObjects) kinds.push_back(cell.containedItem);
        return kinds;
    }

    engine::Ref<GameManager> game;
    engine::Ref<MainPageOrganizator> queue;
    int started = 0;
};

TEST_F(DailyAttendanceTest, ANewDayIsADifferentDayOrMonthWhateverTheYear) {
    struct Case {
        DateTime claimed, now;
        bool newDay;
    };
    // Elapsed time does not decide. 31 January 22:00 to 1 February 01:00 is three hours yet a new
    // day, while 5 March 2026 to 5 March 2027 is a year yet the same day, because day and month
    // both match. The second case keeps the day number and changes the month alone.
    const std::vector<Case> cases = {
        {DateTime(2026, 1, 31, 22, 0, 0), DateTime(2026, 2, 1, 1, 0, 0), true},
        {DateTime(2026, 3, 5, 9, 0, 0), DateTime(2026, 4, 5, 9, 0, 0), true},
        {DateTime(2026, 3, 5, 9, 0, 0), DateTime(2027, 3, 5, 9, 0, 0), false},
        {DateTime(2026, 3, 5, 0, 0, 1), DateTime(2026, 3, 5, 23, 59, 59), false},
    };
    DailyAttendanceController& calendar = StartCalendar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed.ToString() + " -> " + c.now.ToString());
        DataModel::DailyRewardTimer().SetValue(c.claimed);
        // Overwrites the calendar's own idea of now, so one calendar serves every case without
        // moving the world's clock.
        calendar._dateTimeNow = c.now;
        EXPECT_EQ(calendar.IsNewDay(), c.newDay);
    }
}

TEST_F(DailyAttendanceTest, EachWeekShowsItsStretchOfTheTableWrappingAround) {
    struct Case {
        int tableLength;
        int claimed;  // days claimed so far
        std::vector<int> shownEntries;
    };
    // The first entry shown is the week's number times seven, modulo the table's length. With 10
    // entries and 7 claimed, week 1 starts at entry 7, shows 7, 8, 9 and wraps to 0. With 14
    // entries and 16 claimed, week 2 starts at 14, which wraps to 0.
    const std::vector<Case> cases = {
        {7, 7, {0, 1, 2, 3, 4, 5, 6}},
        {10, 0, {0, 1, 2, 3, 4, 5, 6}},
        {10, 6, {0, 1, 2, 3, 4, 5, 6}},  // today is the seventh day
        {10, 7, {7, 8, 9, 0, 1, 2, 3}},
        {14, 7, {7, 8, 9, 10, 11, 12, 13}},
        {14, 16, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("table of " + std::to_string(c.tableLength) + ", " + std::to_string(c.claimed) + " claimed");
        // Entry i is told apart by its amount.
        game->dailyRewards.clear();
        for (int i = 0; i < c.tableLength; ++i) game->dailyRewards.push_back(Day(Type::Gold, 100 + i));
        DataModel::DailyRewardWillGivenRewardID().SetValue(c.claimed);
        DailyAttendanceController& calendar = StartCalendar();
        EXPECT_EQ(calendar.currentWeek, c.claimed / 7);
        std::vector<int> shown;
        for (const auto& cell : calendar.dailyAttendanceUIObjects) shown.push_back(cell.amount - 100);
        EXPECT_EQ(shown, c.shownEntries);
        // Cells before today's are shown claimed; today's glows.
        const int today = c.claimed % 7;
        // With 16 claimed, today is index 2: cells 0 and 1 show claimed, cell 2 glows and the rest
        // show neither. With 7 claimed, today is index 0 and no cell shows claimed.
        for (int d = 0; d < 7; ++d) {
            EXPECT_EQ(calendar.dailyAttendanceUIObjects[d].collectedStatePanel->activeSelf(), d < today) << d;
            EXPECT_EQ(calendar.dailyAttendanceUIObjects[d].glowAnimation->activeSelf(), d == today) << d;
        }
        EXPECT_EQ(calendar.lastDayImageHolder->sprite, c.claimed / 7 == 0 ? "week0" : (c.claimed / 7 == 1 ? "week1" : "later"));
    }
}

TEST_F(DailyAttendanceTest, TheBuiltInWeekPaysGoldThenAFreeHeliOnTheNextDayOnlyTheNextCellClaims) {
    DailyAttendanceController& first = StartCalendar();
    // This test leaves the reward table untouched, so these kinds are the ones the game comes
    // with.
    EXPECT_EQ(Kinds(first), (std::vector<Type>{Type::Gold, Type::Heli, Type::Diamond, Type::PepperGas, Type::Tazer, Type::Tank,
                                               Type::Robocop}));
    first.OnOpenDailyAttendanceForced();
    EXPECT_FALSE(DataModel::HasTakenDailyReward().Value());
    EXPECT_TRUE(first.buttonUnlem->activeSelf());
    // Two separate rules stop a tap. Here cell 1 is refused because the claimed count is still 0.
    // After the claim the count is 1, so cell 1 would match, but it is refused because today's
    // reward is taken. The repeated tap on cell 0 must not pay again, or the gold would read 100.
    first.OnItemClicked(1);  // a future day
    EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID().Value(), 0);
    first.OnItemClicked(0);
    first.OnItemClicked(0);
    first.OnItemClicked(1);  // today is claimed
    EXPECT_EQ(DataModel::GoldCount().Value(), 50);
    EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID().Value(), 1);
    EXPECT_TRUE(DataModel::HasTakenDailyReward().Value());
    EXPECT_FALSE(first.buttonUnlem->activeSelf());
    // The claim stores the calendar's own now, the value IsNewDay compares with on the next day.
    EXPECT_EQ(DataModel::DailyRewardTimer().Value(), first._dateTimeNow);
    EXPECT_EQ(FreeStates(), "0,0,0,0,0,0,0,0,0");

    DailyAttendanceController& second = NextDay();
    ASSERT_TRUE(second.IsNewDay());
    second.OnOpenDailyAttendanceForced();
    second.OnItemClicked(1);
    // The heli's mark is index 3. The gold stays at the 50 paid the day before.
    EXPECT_EQ(FreeStates(), "0,0,0,1,0,0,0,0,0");
    EXPECT_EQ(DataModel::GoldCount().Value(), 50);
    EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID().Value(), 2);
}

TEST_F(DailyAttendanceTest, TheSeventhDayRuleGivesTheBundleOnceAndOtherwiseFiveHundredGold) {
    struct Case {
        const char* name;
        int day;  // 1 to 7
        DailyReward reward;
        bool ownsBundle;
        int gold;
        bool bundle;
        std::string freeStates;
    };
    // On day 7 gold pays its amount, the bundle is given if not yet owned, and everything else
    // becomes 500 gold. Before day 7 a tool sets its free mark, index 8 for Spike. The bundle
    // column is ownership after the claim, so it is true for the case that owned it from the
    // start.
    const std::vector<Case> cases = {
        {"the bundle on the seventh day", 7, Day(Type::Robocop, 1), false, 0, true, "0,0,0,0,0,0,0,0,0"},
        {"the bundle already owned", 7, Day(Type::Robocop, 1), true, 500, true, "0,0,0,0,0,0,0,0,0"},
        {"a tool on the seventh day", 7, Day(Type::Tank, 1), false, 500, false, "0,0,0,0,0,0,0,0,0"},
        {"gold on the seventh day pays its amount", 7, Day(Type::Gold, 80), false, 80, false, "0,0,0,0,0,0,0,0,0"},
        {"a tool on day 3", 3, Day(Type::Spike, 1), false, 0, false, "0,0,0,0,0,0,0,0,1"},
        // No free-tool mark for it: paid as a seventh day, never written past the marks.
        {"the bundle's kind on day 3", 3, Day(Type::Robocop, 1), false, 0, true, "0,0,0,0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save. Without this reset the 500 gold of the second case would make
        // the third read 1000.
        DataModel::GoldCount().SetValue(0);
        for (int32_t i = 0; i < 9; ++i) DataModel::VideoButtonFreeStates().SetItem(i, false);
        // Owning the bundle means having both of these inventory items, so both are set or cleared
        // together.
        DataModel::InventoryStates().SetItem(0, 11, c.ownsBundle);
        DataModel::InventoryStates().SetItem(2, 8, c.ownsBundle);
        game->dailyRewards.assign(7, Day(Type::Diamond, 1));
        game->dailyRewards[static_cast<size_t>(c.day - 1)] = c.reward;
        // The count of days claimed equals the index of today's cell: for day 7 it is 6, and cell
        // 6 is the one tapped below.
        DataModel::DailyRewardWillGivenRewardID().SetValue(c.day - 1);
        // The previous case's claim stamped the timer with today, so it is put back a day to make
        // this case a new day again.
        DataModel::DailyRewardTimer().SetValue(world.clock().UtcNow().AddDays(-1));
        DailyAttendanceController& calendar = StartCalendar();
        calendar.OnOpenDailyAttendanceForced();
        // Cleared after starting and opening, so only warnings from the tap itself are counted.
        world.logs().Clear();
        calendar.OnItemClicked(c.day - 1);
        EXPECT_EQ(DataModel::GoldCount().Value(), c.gold);
        EXPECT_EQ(DataModel::InventoryStates().Item(0, 11) && DataModel::InventoryStates().Item(2, 8), c.bundle);
        EXPECT_EQ(FreeStates(), c.freeStates);
        EXPECT_EQ(DataModel::DailyRewardWillGivenRewardID().Value(), c.day);
        EXPECT_TRUE(calendar.dailyAttendanceUIObjects[c.day - 1].collectedStatePanel->activeSelf());
        const bool logged = !world.logs().Texts(engine::LogLevel::Warning).empty();
        // A warning belongs to the last case alone, where the bundle's kind turns up before day 7.
        EXPECT_EQ(logged, c.day < 7 && c.reward.rewardType == Type::Robocop);
    }
}

TEST_F(DailyAttendanceTest, EveryQueueTurnEndsWhetherTheCalendarOpensOrNot) {
    // Before the calendar has taken the day, and on a day already claimed: the turn ends at once.
    auto& early = world.CreateObject("Early").AddComponent<DailyAttendanceController>();
    // This calendar has no popup or cells wired and the world has not stepped since it was added,
    // so the request has to end without them.
    queue->dailyAttendanceController = early;
    queue->SendDailyRewardOpenRequest();
    EXPECT_FALSE(queue->IsShowing());

    // A timer equal to the clock makes today count as already claimed.
    DataModel::DailyRewardTimer().SetValue(world.clock().UtcNow());
    DailyAttendanceController& claimed = StartCalendar();
    queue->dailyAttendanceController = claimed;
    queue->SendDailyRewardOpenRequest();
    EXPECT_FALSE(queue->IsShowing());
    EXPECT_FALSE(claimed.popup->activeSelf());

    // A new day: the popup stays until it is closed, and its close ends the turn.
    DailyAttendanceController& today = NextDay();
    // The queue holds one calendar at a time, so it must be pointed at the new one or the request
    // would go to yesterday's.
    queue->dailyAttendanceController = today;
    queue->SendDailyRewardOpenRequest();
    EXPECT_TRUE(queue->IsShowing());
    EXPECT_TRUE(today.popup->activeSelf());
    EXPECT_FALSE(DataModel::HasTakenDailyReward().Value());
    today.OnCloseDailyAttendance();
    // Gives the close a second of world time to finish before the turn and the popup are checked.
    world.StepSeconds(1.0);
    EXPECT_FALSE(queue->IsShowing());
    EXPECT_FALSE(today.popup->activeSelf());
}

}  // namespace
