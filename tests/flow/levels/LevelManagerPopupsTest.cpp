// What the level manager files on the main page after a won level, and its feature buttons. The
// queue is held busy, so what is filed stays in its lists to be read.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "flow/LevelFlowFixture.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "liveops/AdLadderUIController.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/ShooterUIDataModel.h"

using namespace level_flow_test;
using engine::DateTime;
using ZeltaSDK::DataModel;

namespace {

// Tests set saved values through DataModel, call the level manager, then compare whole lists, so
// an extra or misplaced entry fails as surely as a missing one.
class LevelManagerPopupsTest : public LevelFlowTest {
protected:
    // The log texts are how the tests tell the two permission requests apart, so they must match
    // the logged wording to the letter. Neither contains the other, so one log line cannot count
    // for both.
    static constexpr const char* kAsk = "[NOTIF] User Ask User for Notfi Permission";
    static constexpr const char* kAskAgain = "[NOTIF] User Unauthorized Notif, Ask Again";

    LevelManagerPopupsTest() {
        queue = world.CreateObject("MainPageQueue").AddComponent<MainPageOrganizator>();
        queue->mainpageInUse = true;
    }

    // Stands for winning a level without loading one: CallPopups works from the saved level
    // number, which therefore has to be set first.
    void PassAt(int32_t level) {
        DataModel::CurrentLevel().SetValue(level);
        levels->CallPopups();
    }
    std::string Text(const sdk::analytics::LocalAnalyticsClient::Event& e, const std::string& key) const {
        const auto* value = e.properties.Find(key);
        return value && value->IsText() ? value->Text() : "<none>";
    }

    engine::Ref<MainPageOrganizator> queue;
};

using Orders = std::deque<OrderType>;
using Kinds = std::deque<TutorialTypes>;

TEST_F(LevelManagerPopupsTest, TheFirstLevelFilesTheRoadmapTutorialOnceAndNothingElse) {
    PassAt(0);
    EXPECT_TRUE(queue->mainQueue.empty());

    PassAt(1);
    // The calendar is absent because it is not offered before level 2, which leaves the tutorial
    // alone in the list.
    EXPECT_EQ(queue->mainQueue, Orders{OrderType::Tutorial});
    EXPECT_EQ(queue->tutorialQueue, Kinds{TutorialTypes::RoadMap});
    EXPECT_TRUE(DataModel::RoadMapTutorialShowed().Value());
    EXPECT_TRUE(DataModel::FtueMainRoadmapShow().Value());
    const auto ftue = EventsNamed("FTUE");
    ASSERT_EQ(ftue.size(), 1u);
    EXPECT_EQ(Text(ftue[0], "tutorial_name"), "Main Menu");
    EXPECT_EQ(Text(ftue[0], "tutorial_step_name"), "mainmenu_rank_tutorial");
    EXPECT_FALSE(world.logs().Contains("[NOTIF]"));
    EXPECT_FALSE(DataModel::ShowedNotifPopup().Value());

    // The same level again within the run: skipped.
    DataModel::RoadMapTutorialShowed().SetValue(false);
    // With the saved mark cleared, the skip must come from what the manager remembers within the
    // run. The count stays at the 1 left by the first pass.
    PassAt(1);
    EXPECT_EQ(queue->GetMainQueueCount(), 1);
}

TEST_F(LevelManagerPopupsTest, ALaterLevelFilesTheCalendarAndEveryUnlockedFeaturesTutorialInOrder) {
    // Level 12 then sits exactly on the bus threshold and one below the stadium's, so one pass
    // checks both sides of the comparison.
    ZeltaSDK::BombUIDataModel::BusMissionShowLevelIndex().SetValue(12);
    ZeltaSDK::ShooterUIDataModel::StadMissionShowLevelIndex().SetValue(13);
    PassAt(12);
    // The calendar was last claimed yesterday; the stadium list opens only at 13.
    EXPECT_EQ(queue->mainQueue, (Orders{OrderType::DailyReward, OrderType::Tutorial, OrderType::Tutorial,
                                        OrderType::Tutorial}));
    // The two lists run in parallel: mainQueue holds one Tutorial entry for each kind here, three
    // and three. The roadmap is among them because this test has not passed a level before.
    EXPECT_EQ(queue->tutorialQueue, (Kinds{TutorialTypes::RoadMap, TutorialTypes::Quests, TutorialTypes::Bomb}));
    EXPECT_TRUE(queue->dailyRewardQueue);
    EXPECT_TRUE(DataModel::QuestTutorialShowed().Value());
    EXPECT_TRUE(DataModel::BombTutorialShowed().Value());
    EXPECT_FALSE(DataModel::ShooterTutorialShowed().Value());

    // Emptying the lists leaves the saved tutorial marks set, so the roadmap, quest and bus
    // tutorials must not return at level 13.
    queue->mainQueue.clear();
    queue->tutorialQueue.clear();
    // Moving the last claim to the manager's own present time means the calendar is not due,
    // leaving the stadium tutorial as the one new entry.
    DataModel::DailyRewardTimer().SetValue(levels->_dateTimeNow);
    PassAt(13);
    EXPECT_EQ(queue->mainQueue, Orders{OrderType::Tutorial});
    EXPECT_EQ(queue->tutorialQueue, Kinds{TutorialTypes::Swat});
}

TEST_F(LevelManagerPopupsTest, NotificationPermissionIsAskedAtLevelTwoAndAgainEveryNinthLevelWhileRefused) {
    std::vector<int32_t> asked, askedAgain;
    for (int32_t level = 1; level <= 28; ++level) {
        // Clearing the log before each pass ties a hit to this level; otherwise the request at 2
        // would be found again at every later level.
        world.logs().Clear();
        PassAt(level);
        if (world.logs().Contains(kAsk)) asked.push_back(level);
        if (world.logs().Contains(kAskAgain)) askedAgain.push_back(level);
    }
    // Level 2 gives the first request and 9, 18 and 27 are the multiples of nine in the range. The
    // run goes on to 28 to show that the level after a repeat stays quiet.
    EXPECT_EQ(asked, std::vector<int32_t>{2});
    EXPECT_EQ(askedAgain, (std::vector<int32_t>{9, 18, 27}));
    EXPECT_TRUE(DataModel::ShowedNotifPopup().Value());
}

// The comparison is by calendar date and not by elapsed time: 23:00 to 01:00 is two hours yet due,
// while 09:00 to 23:00 on one day is fourteen hours and not due.
TEST_F(LevelManagerPopupsTest, TheCalendarIsDueWhenTheDayOrTheMonthDiffersFromTheLastClaim) {
    struct Case {
        DateTime claimed;
        DateTime now;
        bool due;
    };
    const std::vector<Case> cases{
        {DateTime(2026, 3, 10, 9, 0, 0), DateTime(2026, 3, 10, 23, 0, 0), false},
        {DateTime(2026, 3, 9, 23, 0, 0), DateTime(2026, 3, 10, 1, 0, 0), true},
        // The same day number a month later is a new day.
        {DateTime(2026, 2, 10, 9, 0, 0), DateTime(2026, 3, 10, 9, 0, 0), true},
        {DateTime(2025, 12, 31, 9, 0, 0), DateTime(2026, 1, 1, 9, 0, 0), true},
    };
    DataModel::CurrentLevel().SetValue(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed.ToString() + " / " + c.now.ToString());
        // The list and its flag are both reset, so a due case leaves nothing behind for the next
        // one to be judged by.
        queue->mainQueue.clear();
        queue->dailyRewardQueue = false;
        DataModel::DailyRewardTimer().SetValue(c.claimed);
        // The manager's own time is set by hand and the check called directly, so the result
        // depends on the two dates of the case and not on the world's clock.
        levels->_dateTimeNow = c.now;
        levels->CheckDailyReward();
        EXPECT_EQ(queue->dailyRewardQueue, c.due);
        EXPECT_EQ(queue->GetMainQueueCount(), c.due ? 1 : 0);
    }
    // Not before level 2.
    queue->mainQueue.clear();
    DataModel::CurrentLevel().SetValue(1);
    levels->CheckDailyReward();
    EXPECT_TRUE(queue->mainQueue.empty());
}

// The rank index picks the threshold: index 3 needs 180, so 179 files nothing and 180 does. Index
// 12 is the last of the thirteen, so even 5000 files nothing there, while index 11 still has a
// rank above it.
TEST_F(LevelManagerPopupsTest, TheRankUpIsFiledOnceTheExperienceReachesTheCurrentRanksEntry) {
    struct Case {
        int32_t rankIndex;
        int64_t xp;
        bool filed;
    };
    // The shipped RankXPs: 0, 40, 100, 180, ..., 2000 (thirteen ranks).
    for (const Case c : {Case{3, 179, false}, Case{3, 180, true}, Case{11, 5000, true}, Case{12, 5000, false}}) {
        SCOPED_TRACE(c.rankIndex);
        // The list, the flag and the owed count all carry over between cases, so all three start
        // from nothing.
        queue->mainQueue.clear();
        queue->rankUpQueue = false;
        DataModel::RankUpCeremoniesOwed().SetValue(0);
        DataModel::RankIndex().SetValue(c.rankIndex);
        DataModel::XP().SetValue(c.xp);
        levels->CallRankupPopup();
        EXPECT_EQ(queue->rankUpQueue, c.filed);
        EXPECT_EQ(queue->GetMainQueueCount(), c.filed ? 1 : 0);
        // The ceremony is also counted as owed in the saved data, one for the one popup filed.
        EXPECT_EQ(DataModel::RankUpCeremoniesOwed().Value(), c.filed ? 1 : 0);
    }
}

TEST_F(LevelManagerPopupsTest, TheMainPageButtonsFileTheSpinnerAndOpenTheAdLadder) {
    levels->CallLuckySpinnerPopup(true);
    EXPECT_EQ(queue->popupQueue, std::deque<PopupType>{PopupType::LuckySpinner});
    auto pressed = EventsNamed("ButtonPressed");
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(Text(pressed[0], "button_name"), "lucky_spinner");
    EXPECT_EQ(Text(pressed[0], "context"), "main_menu");

    levels->CallAdLadderPopup();
    EXPECT_TRUE(world.logs().Contains(
        "[LevelManager] CallAdLadderPopup: adLadderPanel reference is not assigned in the Inspector."));
    auto& panel = world.CreateObject("AdLadder");
    panel.AddComponent<AdLadderUIController>();
    // Switched off first, so that finding it active below can come only from the call.
    panel.SetActive(false);
    levels->adLadderPanel = panel;
    levels->CallAdLadderPopup();
    EXPECT_TRUE(panel.activeSelf());
    pressed = EventsNamed("ButtonPressed");
    // The three presses are the spinner, the ladder without a panel and the ladder with one. A
    // press is reported even when there is no panel to open, which puts the last one at index 2.
    ASSERT_EQ(pressed.size(), 3u);
    EXPECT_EQ(Text(pressed[2], "button_name"), "ad_ladder");
}

}  // namespace
