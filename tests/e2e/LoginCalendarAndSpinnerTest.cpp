// The login calendar and the lucky spinner through the real host, on a returning player's save at
// level 2 and a remote configuration without its own calendar table and with a spinner table of
// one 100-gold reward per tier: day 1 pays 50 gold, the next server day makes the helicopter free;
// a spin pays 100 gold, locks the spinner for a day and frees it again after.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 3;
constexpr const char* kToday = "2026-03-10T09:00:00Z";
constexpr const char* kTomorrow = "2026-03-11T09:00:00Z";
constexpr const char* kPage = "Canvas/HomeLayout/MainPage/";

fs::path RemoteConfig(const fs::path& dir) {
    std::ifstream in(SourceDir() / "content" / "remote-config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    config.erase("daily_reward");
    nlohmann::json tiers = nlohmann::json::array();
    for (int picks : {4, 2, 1, 1})
        tiers.push_back({{"picksPerDay", picks}, {"rewards", {{{"type", 0}, {"amount", 100}, {"weight", 1}, {"coinValue", 100}}}}});
    config["lucky_spinner_table"] = {{"tiers", tiers}};
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << config.dump(2);
    return file;
}

// At level 2 with nothing claimed on the calendar yet (its stored day is the default, a day back).
fs::path Save(const fs::path& dir) {
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 2}, {"GoldCount", 0}});
    ForgetStored(data, "DailyRewardTimer");
    return data;
}

TEST(LoginCalendarE2E, DayOnePaysFiftyGoldOnceAndTheNextServerDayMakesTheHelicopterFree) {
    const fs::path dir = FreshDir("zelta-e2e-calendar");
    const fs::path data = Save(dir);
    const fs::path config = RemoteConfig(dir);
    const auto first = PlayScript(data, ScenarioScript("calendar-first-day.txt"), kSeed, kToday, config);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;

    // The button with its marker, then the calendar of the built-in table.
    EXPECT_TRUE(Has(Screen(first.out, 1), std::string("button \"DAILY REWARDS\" \"!\" (image exclamation_badge) ") + kPage + "DailyRewardButton: reachable"))
        << Screen(first.out, 1);
    const std::string calendar = Screen(first.out, 2);
    for (const char* part : {"text \"DAILY REWARDS\"", "image reward_gold",
                             "button \"DAY 1\" \"X50\" (image tutorial_hand) Canvas/DailyAttendance/Popup/Content/NormalDays/Day1/Tap: selected, reachable",
                             "image reward_heli", "button \"DAY 2\" \"X1\" Canvas/DailyAttendance/Popup/Content/NormalDays/Day2/Tap: reachable",
                             "image reward_diamond", "button \"DAY 3\" \"X10\"", "image day7_bundle", "button \"DAY 7\""})
        EXPECT_TRUE(Has(calendar, part)) << part << "\n" << calendar;
    // Claimed: stamped, the glow moved on, and the second tap only says so.
    const std::string claimed = Screen(first.out, 3);
    EXPECT_TRUE(Has(claimed, "button \"DAY 1\" \"X50\" \"CLAIMED\" Canvas/DailyAttendance/Popup/Content/NormalDays/Day1/Tap: reachable"))
        << claimed;
    EXPECT_TRUE(Has(claimed, "Day2/Tap: selected, reachable")) << claimed;
    EXPECT_TRUE(Has(first.out, "toast: You already claimed today's reward. Come back tomorrow!")) << first.out;
    const std::string page = Screen(first.out, 4);
    EXPECT_TRUE(Has(page, std::string("button \"DAILY REWARDS\" ") + kPage + "DailyRewardButton: reachable")) << "no marker\n" << page;
    EXPECT_TRUE(Has(page, "text \"50\"")) << page;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 50);
    EXPECT_EQ(StoredInt(data, "DailyRewardWillGivenRewardID"), 1);
    EXPECT_EQ(StoredText(data, "DailyRewardTimer").rfind("3/10/2026 9:00:", 0), 0u) << StoredText(data, "DailyRewardTimer");

    const auto next = PlayScript(data, ScenarioScript("calendar-next-day.txt"), kSeed, kTomorrow, config);
    ASSERT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_TRUE(Has(Screen(next.out, 1), "\"!\" (image exclamation_badge) Canvas/HomeLayout/MainPage/DailyRewardButton")) << Screen(next.out, 1);
    EXPECT_TRUE(Has(Screen(next.out, 2), "button \"DAY 2\" \"X1\" \"CLAIMED\"")) << Screen(next.out, 2);
    EXPECT_EQ(StoredText(data, "VideoButtonFreeStates"), "0,0,0,1,0,0,0,0,0");
    EXPECT_EQ(StoredInt(data, "GoldCount"), 50);
    EXPECT_EQ(StoredInt(data, "DailyRewardWillGivenRewardID"), 2);
    fs::remove_all(dir);
}

TEST(LoginCalendarE2E, TheSeventhDayIsMarkedAsTodaysRewardAndItsTapPaysIt) {
    const fs::path dir = FreshDir("zelta-e2e-calendar-seventh");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 2}, {"GoldCount", 0}, {"DailyRewardWillGivenRewardID", 6}});
    ForgetStored(data, "DailyRewardTimer");
    const auto run = PlayScript(data, ScenarioScript("calendar-seventh-day.txt"), kSeed, kToday, RemoteConfig(dir));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string calendar = Screen(run.out, 1);
    for (const char* part : {"panel Day7 (sprite day_cell_today)", "Canvas/DailyAttendance/Popup/Content/LastDay/Day7/Tap: selected, reachable",
                             "\"CLAIMED\" Canvas/DailyAttendance/Popup/Content/NormalDays/Day6/Tap"})
        EXPECT_TRUE(Has(calendar, part)) << part << "\n" << calendar;
    EXPECT_FALSE(Has(calendar, "Day6/Tap: selected")) << calendar;
    EXPECT_TRUE(Has(Screen(run.out, 2), "\"CLAIMED\" Canvas/DailyAttendance/Popup/Content/LastDay/Day7/Tap")) << Screen(run.out, 2);
    EXPECT_EQ(StoredInt(data, "DailyRewardWillGivenRewardID"), 7);
    fs::remove_all(dir);
}

// After a level the main page's queue offers the calendar on its own; closing it ends the queue's
// turn and the queue goes on.
TEST(LoginCalendarE2E, AWonLevelOnANewDayOpensTheCalendarFromTheQueue) {
    const fs::path dir = FreshDir("zelta-e2e-calendar-queue");
    // Level 27 is the car-ticket street; the tow costs 250 of the 300 gold.
    const fs::path data =
        ReturningSave(dir, {{"CurrentLevel", 27}, {"IsAdActive", 0}, {"GoldCount", 300}, {"CarTicketLevelData", 0}});
    ForgetStored(data, "DailyRewardTimer");
    const auto run = PlayScript(data, ScenarioScript("calendar-after-level.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string offered = Screen(run.out, ScreenCount(run.out) - 1);
    EXPECT_TRUE(Has(offered, "button \"DAY 1\" \"X50\" (image tutorial_hand) Canvas/DailyAttendance/Popup/Content/NormalDays/Day1/Tap: selected, reachable"))
        << offered;
    // Its close ends the calendar's turn: the queue goes on with its next order, the roadmap tutorial.
    const std::string back = LastScreen(run.out);
    EXPECT_TRUE(Has(back, "text \"Open the roadmap\"")) << back;
    EXPECT_FALSE(Has(back, "DailyAttendance/Popup")) << back;
    // 300 - 250 + 150 for the level, 50 for the day.
    EXPECT_EQ(StoredInt(data, "GoldCount"), 250);
    EXPECT_EQ(StoredInt(data, "DailyRewardWillGivenRewardID"), 1);
    fs::remove_all(dir);
}

TEST(LuckySpinnerE2E, ASpinPaysAHundredGoldAndLocksTheSpinnerForADay) {
    const fs::path dir = FreshDir("zelta-e2e-spinner");
    const fs::path data = Save(dir);
    const fs::path config = RemoteConfig(dir);
    const auto spin = PlayScript(data, ScenarioScript("spinner-spin.txt"), kSeed, kToday, config);
    ASSERT_EQ(spin.exitCode, 0) << spin.out << spin.err;

    const std::string button = std::string(kPage) + "LuckySpinnerGate/LuckySpinnerButton: reachable";
    EXPECT_TRUE(Has(Screen(spin.out, 1), "button \"LUCKY SPIN\" \"!\" (image exclamation_badge) " + button)) << Screen(spin.out, 1);
    const std::string wheel = Screen(spin.out, 2);
    for (const char* part : {"text \"LUCKY SPIN\"", "panel Segment0", "panel Segment7", "image wheel_segment_jackpot", "image icon_gold",
                             "text \"100\"", "image wheel_pin", "button \"SPIN\" Canvas/LuckySpinner/Content/SpinButton: reachable"})
        EXPECT_TRUE(Has(wheel, part)) << part << "\n" << wheel;
    EXPECT_FALSE(Has(wheel, "segment_dim")) << wheel;
    // Landed: the losers dimmed, the reward popup, the countdown, the button locked.
    const std::string landed = Screen(spin.out, 3);
    for (const char* part : {"image segment_dim", "text \"YOU WON!\"", "text \"+100\"", "text \"NEXT SPIN IN 23:59:5",
                             "button \"SPIN\" Canvas/LuckySpinner/Content/SpinButton: not interactable",
                             "button \"OK\" Canvas/LuckySpinner/RewardPopup/Panel/Box/OkButton: reachable"})
        EXPECT_TRUE(Has(landed, part)) << part << "\n" << landed;
    const std::string back = Screen(spin.out, 4);
    EXPECT_TRUE(Has(back, "button \"LUCKY SPIN\" " + button)) << "no badge\n" << back;
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);
    EXPECT_EQ(StoredInt(data, "LuckySpinnerSpinCount"), 1);
    EXPECT_EQ(StoredText(data, "LuckySpinnerLastSpinTime").rfind("3/10/2026 9:00:", 0), 0u) << StoredText(data, "LuckySpinnerLastSpinTime");

    // 23 hours later: still locked, an hour to go.
    const auto later = PlayScript(data, ScenarioScript("spinner-reopen.txt"), kSeed, "2026-03-11T08:00:00Z", config);
    ASSERT_EQ(later.exitCode, 0) << later.out << later.err;
    EXPECT_TRUE(Has(Screen(later.out, 1), "button \"LUCKY SPIN\" " + button)) << Screen(later.out, 1);
    EXPECT_TRUE(Has(Screen(later.out, 2), "button \"SPIN\" Canvas/LuckySpinner/Content/SpinButton: not interactable")) << Screen(later.out, 2);
    EXPECT_TRUE(Has(Screen(later.out, 2), "text \"NEXT SPIN IN 01:00:0")) << Screen(later.out, 2);

    // A day after the spin: free again, the badge back.
    const auto day = PlayScript(data, ScenarioScript("spinner-reopen.txt"), kSeed, "2026-03-11T09:00:10Z", config);
    ASSERT_EQ(day.exitCode, 0) << day.out << day.err;
    EXPECT_TRUE(Has(Screen(day.out, 1), "button \"LUCKY SPIN\" \"!\" (image exclamation_badge) " + button)) << Screen(day.out, 1);
    EXPECT_TRUE(Has(Screen(day.out, 2), "button \"SPIN\" Canvas/LuckySpinner/Content/SpinButton: reachable")) << Screen(day.out, 2);
    EXPECT_FALSE(Has(Screen(day.out, 2), "NEXT SPIN IN")) << Screen(day.out, 2);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);
    fs::remove_all(dir);
}

// A spin on the calendar's last second: the cooldown's end lies past the last day, so the spinner
// stays locked with its badge off at every later start, and nothing fails on the way.
TEST(LuckySpinnerE2E, ASpinOnTheLastSecondOfTheCalendarLocksTheSpinnerWithoutAnError) {
    const fs::path dir = FreshDir("zelta-e2e-spinner-last-day");
    const fs::path data = Save(dir);
    const fs::path config = RemoteConfig(dir);
    constexpr const char* kLastSecond = "9999-12-31T23:59:59Z";
    const auto spin = PlayScript(data, ScenarioScript("spinner-spin.txt"), kSeed, kLastSecond, config);
    ASSERT_EQ(spin.exitCode, 0) << spin.out << spin.err;
    EXPECT_EQ(StoredInt(data, "LuckySpinnerSpinCount"), 1);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);

    const std::string button = std::string(kPage) + "LuckySpinnerGate/LuckySpinnerButton: reachable";
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const auto again = PlayScript(data, ScenarioScript("spinner-reopen.txt"), kSeed, kLastSecond, config);
        ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
        EXPECT_EQ(again.out.find("un-representable"), std::string::npos) << again.out;
        EXPECT_EQ(again.err.find("un-representable"), std::string::npos) << again.err;
        EXPECT_TRUE(Has(Screen(again.out, 1), "button \"LUCKY SPIN\" " + button)) << Screen(again.out, 1);
        EXPECT_TRUE(Has(Screen(again.out, 2), "button \"SPIN\" Canvas/LuckySpinner/Content/SpinButton: not interactable"))
            << Screen(again.out, 2);
    }
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);
    fs::remove_all(dir);
}

}  // namespace
