// The daily and weekly quests on the shipped quest page, over small tables: what a logged action
// counts, the rolls and their cursors, the roll timers on a stepped clock, claims and the bonus,
// the countdowns, and a stored roll that no table holds any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "flow/levels/LevelManager.h"
#include "flow/MainPageFixture.h"
#include "flow/scenes/QuestContent.h"
#include "progression/QuestSystem.h"

namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::Quest;
using ZeltaSDK::QuestEnum;
using ZeltaSDK::QuestRewardType;
using ZeltaSDK::QuestSystem;
using Q = QuestEnum;

// Drives the quest system through its public calls, the page's buttons and a clock the tests move,
// then reads the outcome from the stored DataModel values, the page's texts and the toasts. The
// fixture builds the page and swaps in tables with known totals and rewards, but leaves Init to
// each test, so a test can still change tables or timer lengths before the first roll. Logged
// actions raise the stored progress, claims turn finished progress into currency, and rolls reset
// it. The stored values outlive a call to Init, which is how the tests imitate a second run of the
// game.
Quest Make(int32_t title, int32_t total, int32_t reward, QuestEnum action, QuestRewardType type = QuestRewardType::Gold) {
    return {"", title, total, reward, action, type};
}

// Tests look quests up by action through Position instead of by fixed row, because they assume no
// display order for a roll.
class QuestSystemTest : public main_page_test::MainPageTest {
protected:
    QuestSystemTest() {
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        Build();
        // BuildQuests needs the canvas as well as the page, and the canvas is two levels above the
        // page object.
        engine::GameObject& canvas = PageObject().transform().parent()->parent()->gameObject();
        MainSceneNew::BuildQuests(canvas, PageObject(), *page);
        // The instance exists only once BuildQuests has run, so every table below has to be
        // replaced after this line.
        quests = QuestSystem::Instance();
        // Titles are shipped text ids, so the rows and toasts read real English.
        quests->stdQuests = {Make(5100, 2, 10, Q::QuestID_18), Make(5101, 3, 20, Q::QuestID_29),
                             Make(5102, 1, 30, Q::QuestID_26), Make(5103, 1, 40, Q::QuestID_2),
                             Make(5104, 1, 50, Q::QuestID_9),  Make(5105, 1, 60, Q::QuestID_10)};
        // Three entries against six standard ones taken in pairs: both tables run out after three
        // rolls, so the fourth roll equals the first.
        quests->vipQuests = {Make(5108, 1, 100, Q::QuestID_15), Make(5109, 1, 200, Q::QuestID_12),
                             Make(5110, 1, 300, Q::QuestID_13)};
        // Entry 1 shares the first daily quest's action; entry 3 repeats entry 0's.
        quests->WeeklyQuests = {Make(5111, 2, 5, Q::QuestID_28, QuestRewardType::Diamond),
                                Make(5100, 3, 70, Q::QuestID_18), Make(5106, 1, 80, Q::QuestID_4),
                                Make(5113, 1, 90, Q::QuestID_28)};
        quests->dailyQuestTimerHours = 24;
        quests->weeklyQuestTimerHours = 168;

        // Three inactive toast objects form the pool. Toasts() counts an object as shown once it
        // is active, so they have to start switched off.
        auto& toastsObject = world.CreateObject("Toasts");
        toasts = toastsObject.AddComponent<InGameNotiManager>();
        for (int i = 0; i < 3; ++i) {
            auto& object = toastsObject.CreateChild("Quest" + std::to_string(i));
            auto& toast = object.AddComponent<InGameNotification>();
            toast.message = object.CreateChild("Text").AddComponent<engine::UIText>();
            object.SetActive(false);
            toasts->questNotifications.push_back(toast);
        }
        // Zero balances let the claim tests compare the exact sums paid.
        SetBalances(0, 0, 0);
    }
    ~QuestSystemTest() override { ForgetProcessState(); }

    // The display position of the current daily quest on that action, or -1.
    int Position(QuestEnum action) const {
        // Actions are unique within each roll of these tables, so the first match is the only one.
        for (size_t i = 0; i < quests->currentDailyQuests.size(); ++i)
            if (quests->currentDailyQuests[i].questEnum == action) return static_cast<int>(i);
        return -1;
    }
    // Only meant for an action in the current roll; for another one Position gives -1, which is no
    // valid index into the progress list.
    int Progress(QuestEnum action) const { return DataModel::QuestDatas().Item(Position(action)); }
    // A set drops the display order, so a roll compares equal however its three rows are arranged.
    std::set<QuestEnum> DailyActions() const {
        std::set<QuestEnum> out;
        for (const Quest& q : quests->currentDailyQuests) out.insert(q.questEnum);
        return out;
    }
    // Every quest toast shown so far, in order.
    std::vector<std::string> Toasts() const {
        // The order is that of the pool objects, which matches the order of showing as long as no
        // more than three toasts appear in a test.
        std::vector<std::string> out;
        for (const auto& t : toasts->questNotifications)
            if (t->gameObject().activeSelf()) out.push_back(t->message->text());
        return out;
    }
    void Log(QuestEnum action, int times = 1) {
        for (int i = 0; i < times; ++i) quests->LogQuest(action);
    }
    std::string Text(const std::string& pathUnderPanel) const {
        engine::GameObject* go = quests->newQuestPanel->Find(pathUnderPanel);
        auto* text = go ? go->GetComponent<engine::UIText>() : nullptr;
        // A missing object or text component yields a string with its path, so a failed comparison
        // names what was not found instead of crashing.
        return text ? text->text() : "<none at " + pathUnderPanel + ">";
    }
    bool Shown(const std::string& pathUnderPanel) const {
        engine::GameObject* go = quests->newQuestPanel->Find(pathUnderPanel);
        // True only if the object and all its parents are active, so with the quest page closed
        // everything under it reads as not shown.
        return go && go->activeInHierarchy();
    }
    std::string Row(int i) const { return "Items/Quest" + std::to_string(i); }
    void Claim(int i) {
        // Invokes the button's own event, so the wiring from row to claim handler is tested along
        // with the handler. The row must exist, since nothing here checks for null.
        quests->newQuestPanel->Find(Row(i) + "/Claimable/ClaimButton")->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Moves the clock in a single jump and then steps once, so days pass within one update.
    // StepSeconds is used instead where the updates in between matter.
    void Advance(double seconds) {
        world.clock().Advance(seconds);
        world.Step();
    }

    // Not owned: it points at the component on the page built in the constructor.
    QuestSystem* quests = nullptr;
    engine::Ref<InGameNotiManager> toasts;
};

// With four weekly entries, week w uses entry (w - 1) mod 4: week 2 reads entry 1, week 4 entry 3
// and week 5 entry 0 again.
TEST_F(QuestSystemTest, ALoggedActionCountsOnTheFirstMatchingQuestUpToItsTotalWithOneToast) {
    quests->Init();
    ASSERT_EQ(DailyActions(), (std::set<QuestEnum>{Q::QuestID_18, Q::QuestID_29, Q::QuestID_15}));

    // Daily: capped at the total, one toast at the logging that completes it.
    Log(Q::QuestID_18);
    EXPECT_EQ(Progress(Q::QuestID_18), 1);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_FALSE(quests->questButtonAlert->activeSelf());
    // Progress is 1 of 2 here, so of these three loggings the first completes the quest and the
    // other two must neither raise the value nor show a second toast.
    Log(Q::QuestID_18, 3);
    EXPECT_EQ(Progress(Q::QuestID_18), 2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Issue a fine ticket"});
    EXPECT_TRUE(quests->questButtonAlert->activeSelf());

    struct Case {
        const char* label;
        int32_t week;
        QuestEnum action;
        int times;
        int32_t weeklyAfter;
    };
    // The cases share one daily roll, in which the quest on QuestID_18 is already complete. In
    // week 4 the current entry is 3, but a search for QuestID_28 stops at entry 0, which is not
    // the current one, so nothing counts.
    const std::vector<Case> cases = {
        {"the week's own action counts, capped at its total", 1, Q::QuestID_28, 3, 2},
        {"an action a daily quest counts never counts for the weekly, also once the daily is complete", 2, Q::QuestID_18, 2, 0},
        {"an entry of another week is not counted", 1, Q::QuestID_4, 1, 0},
        {"week w + 1 is the first entry's week again", 5, Q::QuestID_28, 1, 1},
        {"a later entry with an earlier entry's action never progresses", 4, Q::QuestID_28, 1, 0},
        {"the no-quest value counts nothing", 3, Q::QuestID_0, 2, 0},
        {"an action no quest counts changes nothing", 3, Q::QuestID_7, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataModel::QuestWeekCounter().SetValue(c.week);
        // The roll picks the entry for the week just set and puts the weekly progress back to 0;
        // without it the 2 from the first case would carry over into the second.
        quests->RollWeeklyQuest();
        // A copy, not a reference, so the comparison after logging can reveal a change in the
        // daily progress.
        const auto daily = *DataModel::QuestDatas().Value();
        Log(c.action, c.times);
        EXPECT_EQ(DataModel::WeeklyQuestData().Value(), c.weeklyAfter);
        EXPECT_EQ(*DataModel::QuestDatas().Value(), daily);
    }
    // The weekly toast came once, when the first case completed its quest (0.35 s after the first).
    world.StepSeconds(0.4);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Issue a fine ticket", "Unlock a new officer"}));
}

// The two standard cursors move on by two and wrap at six entries: 0,1 then 2,3 then 4,5 then 0,1.
// The second table's cursor moves on by one and wraps at three.
TEST_F(QuestSystemTest, RollsTakeTheStandardPairsInTurnAndTheSecondTableInOrder) {
    struct Roll {
        std::set<QuestEnum> actions;
        // The set alone does not tell which quest came from the second table, so its action is
        // named separately and checked against the stored position.
        QuestEnum vip;
        int32_t std1, std2, vipCursor;  // the cursors after it
    };
    const std::vector<Roll> rolls = {
        {{Q::QuestID_18, Q::QuestID_29, Q::QuestID_15}, Q::QuestID_15, 2, 3, 1},
        {{Q::QuestID_26, Q::QuestID_2, Q::QuestID_12}, Q::QuestID_12, 4, 5, 2},
        {{Q::QuestID_9, Q::QuestID_10, Q::QuestID_13}, Q::QuestID_13, 0, 1, 0},
        {{Q::QuestID_18, Q::QuestID_29, Q::QuestID_15}, Q::QuestID_15, 2, 3, 1},
    };
    for (size_t r = 0; r < rolls.size(); ++r) {
        SCOPED_TRACE("roll " + std::to_string(r));
        // With nothing stored, Init makes the first roll itself. Later rounds have to call
        // RollQuests, because a further Init would restore the stored roll.
        if (r == 0) quests->Init(); else quests->RollQuests();
        EXPECT_EQ(DailyActions(), rolls[r].actions);
        // VipQuestID holds the display position of the quest from the second table, not its action
        // or text id.
        EXPECT_EQ(DataModel::VipQuestID().Value(), Position(rolls[r].vip));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(DataModel::SelectedQuestIDs().Item(i), static_cast<int32_t>(quests->currentDailyQuests[i].questEnum));
        EXPECT_EQ(*DataModel::QuestDatas().Value(), (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(DataModel::StandartQuest_1().Value(), rolls[r].std1);
        EXPECT_EQ(DataModel::StandartQuest_2().Value(), rolls[r].std2);
        EXPECT_EQ(DataModel::VipQuest_1().Value(), rolls[r].vipCursor);
    }

    // The next run restores the stored roll in its display order, progress included.
    Log(Q::QuestID_29);
    const std::vector<Quest> before = quests->currentDailyQuests;
    // Emptying the list in memory while the stored values stay imitates a restart, so Init has to
    // rebuild the quests from the stored ids.
    quests->currentDailyQuests.clear();
    quests->Init();
    ASSERT_EQ(quests->currentDailyQuests.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(quests->currentDailyQuests[i].localID, before[i].localID);
    EXPECT_EQ(Progress(Q::QuestID_29), 1);
    EXPECT_EQ(DataModel::StandartQuest_1().Value(), 2) << "a restore rolls nothing";
}

// The daily timer is 24 hours and the weekly one 168. The clock moves 25, 72 and 72 hours, so the
// daily roll falls due early, while the week ends only in the last jump, at 169 hours.
TEST_F(QuestSystemTest, TimersRollOnTheMainMenuOnlyOnceThePageWasOpenedAndOnceHoweverLongAway) {
    quests->Init();
    const auto hour = 3600.0;
    // Never opened: a day and more passes without a roll.
    Advance(25 * hour);
    EXPECT_EQ(DataModel::QuestDayCounter().Value(), 1);
    EXPECT_EQ(DataModel::StandartQuest_1().Value(), 2);

    // Opening the page sets QuestIsInitialized, which the timers wait for; the roll overdue since
    // the 25-hour jump then happens in the next step.
    page->OnQuestButtonClick();
    EXPECT_TRUE(DataModel::QuestIsInitialized().Value());
    EXPECT_TRUE(HomeLayoutManager::PopupIsOpen);
    EXPECT_TRUE(quests->newQuestPanel->activeSelf());
    world.Step();
    EXPECT_EQ(DataModel::QuestDayCounter().Value(), 2);
    EXPECT_EQ(DataModel::StandartQuest_1().Value(), 4);
    quests->Button_OnQuestPanel(false);
    EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);

    // During a level nothing rolls; back on the menu, one roll for three days away.
    auto& levelsObject = world.CreateObject("Levels");
    auto& levels = levelsObject.AddComponent<LevelManager>();
    Log(Q::QuestID_2);
    // A game_context other than 0 holds the timers back, so the progress logged just before must
    // survive the jump.
    levels.game_context = 1;
    Advance(72 * hour);
    EXPECT_EQ(DataModel::QuestDayCounter().Value(), 2);
    EXPECT_EQ(Progress(Q::QuestID_2), 1);
    levels.game_context = 0;
    // Several steps, not one, to show that the 72 hours cause one roll and not one more per update
    // until the missed days are made up.
    world.Step(3);
    EXPECT_EQ(DataModel::QuestDayCounter().Value(), 3);
    EXPECT_EQ(DataModel::StandartQuest_1().Value(), 0);
    EXPECT_EQ(*DataModel::QuestDatas().Value(), (std::vector<int32_t>{0, 0, 0}));
    // 97 hours since the weekly quest began: the week is not over yet.
    EXPECT_EQ(DataModel::QuestWeekCounter().Value(), 1);
    Advance(72 * hour);
    EXPECT_EQ(DataModel::QuestWeekCounter().Value(), 2);
    // Week 2 uses entry 1 of the weekly table, the one with title 5100.
    EXPECT_EQ(quests->currentWeeklyQuest.localID, 5100);
}

TEST_F(QuestSystemTest, ClaimsPayOnceAndThreeClaimsUnlockTheDiamondBonusOncePerRoll) {
    quests->Init();
    // The page has to be open before any check with Shown, which would otherwise be false for
    // everything on it.
    page->OnQuestButtonClick();
    EXPECT_EQ(Text("Bonus/BonusProgress"), "0/100");
    EXPECT_TRUE(Shown("Bonus/BonusPrize"));
    EXPECT_FALSE(Shown("Bonus/BonusClaimButton"));

    // Logging leaves the page as it is (the levels log while it is closed); opening it redraws.
    const int fine = Position(Q::QuestID_18);
    Log(Q::QuestID_18);
    // The page is already open, so it is redrawn by hand here. The row then shows 1 of 2, and the
    // slider 0.5.
    quests->UpdateQuestToUI();
    EXPECT_EQ(Text(Row(fine) + "/Info/Progress/Amount"), "1/2");
    EXPECT_FLOAT_EQ(quests->questUIElems[fine].questCompleteSlider->value(), 0.5f);
    Log(Q::QuestID_18);
    quests->UpdateQuestToUI();
    EXPECT_TRUE(Shown(Row(fine) + "/Claimable"));
    EXPECT_FALSE(Shown(Row(fine) + "/InProgress"));
    EXPECT_EQ(Text(Row(fine) + "/Claimable/ClaimButton/Reward"), "10");

    // Not claimable yet: nothing is paid.
    quests->Button_OnClaimClicked(Position(Q::QuestID_29));
    EXPECT_EQ(DataModel::GoldCount().Value(), 0);

    // Each claim adds a third of the bar as a whole percentage, rounded down: 100 / 3 gives 33,
    // 200 / 3 gives 66 and 300 / 3 gives 100.
    const std::vector<std::string> bars = {"33/100", "66/100", "100/100"};
    Log(Q::QuestID_29, 3);
    Log(Q::QuestID_15);
    const std::vector<QuestEnum> order = {Q::QuestID_18, Q::QuestID_29, Q::QuestID_15};
    for (size_t k = 0; k < order.size(); ++k) {
        const int i = Position(order[k]);
        Claim(i);
        quests->Button_OnClaimClicked(i);  // a second tap pays nothing
        EXPECT_EQ(Text("Bonus/BonusProgress"), bars[k]);
        EXPECT_TRUE(Shown(Row(i) + "/Claimed"));
        EXPECT_FALSE(Shown(Row(i) + "/Claimable"));
        EXPECT_EQ(Text(Row(i) + "/Info/Progress/Amount"), k == 0 ? "2/2" : k == 1 ? "3/3" : "1/1");
    }
    // Daily quests pay gold: 10 + 20 + 100.
    EXPECT_EQ(DataModel::GoldCount().Value(), 130);
    EXPECT_EQ(DataModel::CompletedQuestAmount().Value(), 3);
    // The alert goes out once the three dailies are claimed, although the diamond bonus is still
    // waiting.
    EXPECT_FALSE(quests->questButtonAlert->activeSelf());
    EXPECT_TRUE(Shown("Bonus/BonusClaimButton"));
    EXPECT_FALSE(Shown("Bonus/BonusPrize"));
    EXPECT_FALSE(Shown("Bonus/BonusBar"));

    quests->newQuestPanel->Find("Bonus/BonusClaimButton")->GetComponent<engine::Button>()->onClick.Invoke();
    // The button has already paid the 3 diamonds; this direct second call must leave the balance
    // at 3.
    quests->Button_ClaimDiamond();
    EXPECT_EQ(DataModel::DiamondCount().Value(), 3);
    EXPECT_FALSE(Shown("Bonus/BonusClaimButton"));
    EXPECT_TRUE(Shown("Bonus/BonusBar"));
    EXPECT_EQ(Text("Bonus/BonusProgress"), "100/100");

    // The weekly quest pays its own currency; the next roll starts the bonus again.
    Log(Q::QuestID_28, 2);
    quests->Button_OnWeeklyClaimClicked(0);
    quests->Button_OnWeeklyClaimClicked(0);
    // 3 from the bonus plus 5 from weekly entry 0, paid once despite two calls.
    EXPECT_EQ(DataModel::DiamondCount().Value(), 8);
    EXPECT_EQ(Text("WeeklyQuest/Info/Progress/Amount"), "2/2");
    EXPECT_EQ(quests->weeklyRewardImage->sprite, quests->diamondSprite);
    quests->RollQuests();
    EXPECT_EQ(Text("Bonus/BonusProgress"), "0/100");
    EXPECT_TRUE(Shown("Bonus/BonusPrize"));
    EXPECT_EQ(DataModel::ClaimedQuestDiamond().Value(), 0);
}

// From 24 hours up the text switches to days and hours and drops the rest: 49 hours are 2 x 24 +
// 1, so "2D 1H". Below that, the parts are written without leading zeros.
TEST_F(QuestSystemTest, CountdownTextsRunWholeMinutesOfSixtySeconds) {
    struct Format {
        int32_t h, m, s;
        const char* text;
    };
    for (const Format& f : std::vector<Format>{{5, 7, 3, "5:7:3"}, {23, 59, 59, "23:59:59"}, {0, 0, 0, "0:0:0"},
                                               {24, 0, 0, "1D 0H"}, {49, 30, 5, "2D 1H"}})
        EXPECT_EQ(QuestSystem::GetTimeStringFromDateData(f.h, f.m, f.s), f.text);

    // The daily roll has 1:0:1 left and the weekly one its whole 7 days when the page opens.
    quests->dailyQuestTimerHours = 2;
    quests->Init();
    // Set after Init, whose first roll starts the timer itself. A start 3599 s ago leaves 7200 -
    // 3599 = 3601 s, which is 1:0:1.
    DataModel::QuestDailyTimer().SetValue(engine::DateTime::Now().AddSeconds(-3599));
    page->OnQuestButtonClick();
    world.StepSeconds(0.15);
    EXPECT_EQ(Text("DailyCountdown"), "1:0:1");
    EXPECT_EQ(Text("WeeklyCountdown"), "7D 0H");
    world.StepSeconds(1.0);
    EXPECT_EQ(Text("DailyCountdown"), "1:0:0");
    // The checks fall 2.05 s and, after the next step, 2.25 s after opening, so they enclose the
    // moment at which 1:0:0 gives way to 0:59:59.
    world.StepSeconds(0.9);
    EXPECT_EQ(Text("DailyCountdown"), "1:0:0") << "the last second of the hour lasts a second";
    world.StepSeconds(0.2);
    EXPECT_EQ(Text("DailyCountdown"), "0:59:59");
    world.StepSeconds(59.0);
    EXPECT_EQ(Text("DailyCountdown"), "0:59:0");
    world.StepSeconds(1.0);
    EXPECT_EQ(Text("DailyCountdown"), "0:58:59") << "a minute shows :59 to :0 over 60 s";
}

TEST_F(QuestSystemTest, AStoredQuestNoTableHoldsGetsAFreshRollInsteadOfAnEmptyQuest) {
    quests->Init();
    Log(Q::QuestID_29);
    // An update dropped the quest on action 7 from the tables.
    DataModel::SelectedQuestIDs().SetItem(1, 7);
    quests->currentDailyQuests.clear();
    // Cleared so that the message found below can only come from the second Init.
    world.logs().Clear();
    quests->Init();
    EXPECT_TRUE(world.logs().Contains("is in no quest table"));
    // The fresh roll continues from the cursors of the first one, so it takes the second standard
    // pair and the second table's entry 1 instead of repeating quests.
    EXPECT_EQ(DailyActions(), (std::set<QuestEnum>{Q::QuestID_26, Q::QuestID_2, Q::QuestID_12}));
    EXPECT_EQ(*DataModel::QuestDatas().Value(), (std::vector<int32_t>{0, 0, 0}));
    for (const Quest& quest : quests->currentDailyQuests) EXPECT_GE(quest.totalAmount, 1);
    EXPECT_FALSE(quests->questButtonAlert->activeSelf());
}

TEST_F(QuestSystemTest, WithoutQuestTablesNothingIsRolledOrCountedAndTheErrorComesOncePerDueRoll) {
    // Emptied before Init, so that even the first roll finds nothing to take.
    quests->stdQuests.clear();
    quests->vipQuests.clear();
    quests->WeeklyQuests.clear();
    quests->Init();
    // Set directly in place of opening the page; without it the timers would never try a roll and
    // the missing log line would prove nothing.
    DataModel::QuestIsInitialized().SetValue(true);
    Log(Q::QuestID_18);
    EXPECT_TRUE(quests->currentDailyQuests.empty());
    EXPECT_EQ(DataModel::WeeklyQuestData().Value(), 0);
    world.logs().Clear();
    world.Step(30);
    EXPECT_FALSE(world.logs().Contains("a quest table is empty")) << "not again before the next roll is due";
    // Exactly one daily period, so one more roll falls due and fails, while the weekly timer of
    // 168 hours is still running.
    Advance(24 * 3600.0);
    EXPECT_TRUE(world.logs().Contains("a quest table is empty"));
    world.logs().Clear();
    world.Step(30);
    EXPECT_FALSE(world.logs().Contains("a quest table is empty")) << "the failed roll restarted the timer";
}

}  // namespace
