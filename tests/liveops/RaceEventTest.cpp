// The level race as the main scene builds it: when it is offered, the bots' finishing times, the
// refresh by the wall clock, the finish and its places, collecting the result, and the countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "flow/ResultPanelsFixture.h"
#include "liveops/RaceCountdown.h"
#include "liveops/RaceEventManager.h"
#include "persistence/RaceEventDataModel.h"

namespace {

using namespace result_panels_test;
using RaceEvent::RaceEventManager;
using ZeltaSDK::RaceEventDataModel;

// Runs level races through RaceEventManager and reads the outcome from RaceEventDataModel, the
// scene's panels and the analytics events. A race is offered by ShowStarterPanel, joined through
// ProcessStartRace, which draws the bots' finishing times, and then moved on by
// IncreaseCurrentCount for the player and by the clock for the bots. It ends in a waiting result
// that the claim or OK button collects. Most tests put their own table of bot times in place of
// the drawn one, which works only after joining. Slot 0 is the player throughout and slots 1 to 4
// are the bots.
constexpr const char* kRaceStarter = "RaceCanvas/RaceStarter";
constexpr const char* kRaceNoThanks = "RaceCanvas/RaceStarter/Window/NoThanksButton";
constexpr const char* kRacePanel = "RaceCanvas/RacePanel";
constexpr const char* kRaceClaim = "RaceCanvas/RacePanel/ClaimPanel";
constexpr const char* kRaceFail = "RaceCanvas/RacePanel/FailPanel";
constexpr const char* kRaceButton = "Canvas/HomeLayout/MainPage/RaceButton";
// In seconds, about 115 days, so a bot level with this time stays unfinished in every race run
// here.
constexpr int32_t kNever = 10000000;

class RaceTest : public ResultPanelsTest {
protected:
    RaceTest() {
        // The start-up settles first (its home layout initialises the race once).
        world.StepSeconds(1.0);
        race = RaceEventManager::instance();
        // An EXPECT, because the fatal assertions of the test library cannot be used in a
        // constructor.
        EXPECT_NE(race, nullptr);
        race->Init();
    }

    // Its own flag: the main page waits hidden for the remote configuration in these tests.
    bool Active(const std::string& path) const {
        const engine::GameObject* go = Find(path);
        return go && go->activeSelf();
    }
    // The race length in seconds as the countdown is set at this moment, so it has to be read
    // again after days or minutes change.
    static int32_t T() { return RaceEventManager::instance()->raceCountdown->TotalSeconds(); }

    // A race offered now and joined.
    void Join() {
        // Index 1 makes this a second race, which is expected to be offered at once. The tests
        // that collect a result then look for the index to move from 1 to 2.
        RaceEventDataModel::RaceIndex().SetValue(1);
        ASSERT_TRUE(race->ShowStarterPanel());
        // Draws a fresh table of bot times, so BotLevels has to be called after Join or its table
        // would be overwritten.
        race->ProcessStartRace();
        race->HideStarterPanel();
    }
    // Bots whose first n levels end at second 1 and the others never.
    static void BotLevels(const std::vector<int32_t>& levels) {
        // The table has one row per racer with fifteen finishing times, counted in seconds from
        // the race's start. BotLevels({12, 8, 7, 3}) gives slot 1 twelve levels at second 1 and
        // three that never end, and so on. The bots reach these levels only when the world is
        // stepped past that second.
        auto table = std::make_shared<std::vector<ZeltaSDK::Array<int32_t>>>();
        table->push_back(std::make_shared<std::vector<int32_t>>(15, kNever));  // the player's row
        for (int32_t n : levels) {
            auto row = std::make_shared<std::vector<int32_t>>(15, kNever);
            for (int32_t j = 0; j < n; ++j) (*row)[static_cast<size_t>(j)] = 1;
            table->push_back(row);
        }
        RaceEventDataModel::BotAimValues().SetValue(table);
    }
    static void WinLevels(int n) {
        for (int i = 0; i < n; ++i) RaceEventManager::instance()->IncreaseCurrentCount();
    }
    // The bar runs from 0 to 1, one fifteenth for each finished level.
    float Bar(int slot) const { return race->racers[static_cast<size_t>(slot)].slider->value(); }
    int Level(int slot) const { return race->racers[static_cast<size_t>(slot)].currentLevelIndex; }
    // Turns each Race event into one line such as "coin 1500 1.", in the order recorded, so back()
    // is the latest. The dot belongs to the ranking text itself.
    std::vector<std::string> RaceEvents() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.name == "Race")
                out.push_back(e.properties.Find("reward_type")->Text() + " " +
                              std::to_string(e.properties.Find("reward_amount")->Int()) + " " +
                              e.properties.Find("ranking")->Text());
        return out;
    }

    RaceEventManager* race = nullptr;
};

TEST_F(RaceTest, TheFirstRaceWaitsForFiveCountedLevelsThenEveryPressOffersAFreshRaceUntilJoined) {
    // Five levels must be counted before the first offer, so the presses after 0 to 4 levels are
    // refused.
    RaceEventDataModel::CheckCount().SetValue(5);
    for (int level = 0; level < 5; ++level) {
        EXPECT_FALSE(race->ShowStarterPanel()) << "after " << level << " levels";
        race->IncreaseCurrentCount();
    }
    EXPECT_EQ(RaceEventDataModel::CheckCurrentCount().Value(), 5);

    // The play button opens the starter panel and leaves the start to it.
    mainPage->OnPlayButtonClick();
    EXPECT_TRUE(Shown(kRaceStarter));
    EXPECT_FALSE(transition->IsCovering());
    // Started and joined are separate flags: the offer alone starts the race's clock, and joining
    // comes with the start button.
    EXPECT_TRUE(RaceEventDataModel::RaceEventStarted().Value());
    EXPECT_FALSE(RaceEventDataModel::IsJoinedRace().Value());
    // The five counted levels are used up by the offer.
    EXPECT_EQ(RaceEventDataModel::CheckCurrentCount().Value(), 0);
    const engine::DateTime firstStart = RaceEventDataModel::RaceLastEnterTime().Value();
    // The times can be compared exactly because the world is not stepped between the press and
    // this line.
    EXPECT_EQ(firstStart, engine::DateTime::Now());
    // The text carries XX as a placeholder for the number of levels, 15.
    EXPECT_EQ(TextAt("RaceCanvas/RaceStarter/Window/Info"), Text(916).replace(Text(916).find("XX"), 2, "15"));
    // The way out shows a moment later.
    EXPECT_FALSE(Shown(kRaceNoThanks));
    world.StepSeconds(2.0);
    EXPECT_TRUE(Shown(kRaceNoThanks));

    // Declined: the level starts; levels won meanwhile count outside the race.
    race->OnNoThanksBtnClick();
    ASSERT_TRUE(StepUntilUncovered());
    EXPECT_FALSE(Shown(kRaceStarter)) << "the transition's centre hides it";
    // The declined race is still marked as started, yet this win goes to the counter outside the
    // race.
    race->IncreaseCurrentCount();
    EXPECT_EQ(RaceEventDataModel::CheckCurrentCount().Value(), 1);
    world.StepSeconds(10.0);

    // Offered again, as a fresh race counted from this press.
    EXPECT_TRUE(race->ShowStarterPanel());
    EXPECT_EQ(RaceEventDataModel::CheckCurrentCount().Value(), 0);
    // The start time is taken from the new press. Keeping the old one would leave the second offer
    // with at least ten seconds less to run.
    EXPECT_GE((RaceEventDataModel::RaceLastEnterTime().Value() - firstStart).TotalSeconds(), 10.0);

    // Joined: the race button shows and the next presses start the level at once.
    race->OnStartBtnClick();
    EXPECT_TRUE(RaceEventDataModel::IsJoinedRace().Value());
    EXPECT_TRUE(Active(kRaceButton));
    EXPECT_TRUE(race->racers[0].isYou);
    EXPECT_TRUE(race->racers[0].youObj->activeSelf());
    EXPECT_FALSE(race->ShowStarterPanel());
}

TEST_F(RaceTest, TheBotsFinishingTimesAreDrawnFromTheRacesPaceRowAndCappedAtTheRaceLength) {
    struct Case {
        const char* label;
        int32_t raceIndex;
        int32_t minutes;  // the race length, 0 for the shipped day
        std::vector<int32_t> steps;
    };
    // The slow pace spreads the day over fifteen levels: 86400 / 15 = 5760 seconds each.
    const int32_t slowDay = 86400 / 15;
    std::vector<int32_t> row0, row1, shortRace;
    for (int j = 0; j < 15; ++j) {
        row0.push_back(j < 8 ? 40 : j < 11 ? 120 : slowDay);
        row1.push_back(j < 11 ? 40 : 120);
        // In the ten-minute race the slow pace becomes 600 / 15 = 40 seconds, the same as the fast
        // one.
        shortRace.push_back(j < 8 ? 40 : j < 11 ? 120 : 40);
    }
    const std::vector<Case> cases = {
        {"the first race: fast, medium, slow", 0, 0, row0},
        {"the second race: fast and medium", 1, 0, row1},
        {"the fourth race uses the first row again", 3, 0, row0},
        {"a ten-minute race caps every time at 600", 0, 10, shortRace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.minutes > 0) {
            race->raceCountdown->days = 0;
            race->raceCountdown->minutes = c.minutes;
        }
        // Read after the length is set and before the race starts, since both the slow pace and
        // the cap follow from it.
        const int32_t total = T();
        RaceEventDataModel::RaceIndex().SetValue(c.raceIndex);
        // Seeded for each case, so the draws do not depend on how many were made before.
        engine::Random::InitState(11);
        race->StartRace();
        race->ProcessStartRace();
        const auto table = RaceEventDataModel::BotAimValues().Value();
        ASSERT_EQ(table->size(), 5u);
        for (size_t r = 0; r < 5; ++r) {
            const auto& times = *(*table)[r];
            ASSERT_EQ(times.size(), 15u) << "racer " << r;
            // The stored times are running totals, so a level's own draw is the difference from
            // the level before.
            int32_t before = 0;
            for (size_t j = 0; j < 15; ++j) {
                const int32_t step = c.steps[j];
                // The range of a draw can be checked only where a full step still fits into the
                // race; beyond that the cap may have cut it. At full steps the ten-minute race
                // reaches 320 after eight levels and 680 after eleven, past its 600.
                if (before + step < total) {
                    const int32_t drawn = times[j] - before;
                    // The lower bound is rounded down to whole seconds: 26 for a step of 40, 79
                    // for 120 and 3801 for 5760.
                    EXPECT_GE(drawn, static_cast<int32_t>(0.66f * static_cast<float>(step))) << "racer " << r << " level " << j;
                    EXPECT_LE(drawn, step) << "racer " << r << " level " << j;
                } else {
                    EXPECT_LE(times[j], total) << "racer " << r << " level " << j;
                }
                EXPECT_GE(times[j], before);
                before = times[j];
            }
            if (c.minutes > 0) {
                // The bounds above would allow a quicker total, 8 * 26 + 3 * 79 + 4 * 26 = 549, so
                // that each racer ends at exactly 600 depends on seed 11.
                EXPECT_EQ(times.back(), total) << "racer " << r;
            }
        }
        EXPECT_NE(*(*table)[1], *(*table)[2]) << "each racer has its own draws";
        EXPECT_EQ(*RaceEventDataModel::BotCurrentIndex().Value(), std::vector<int32_t>(5, 0));
        EXPECT_EQ(RaceEventDataModel::YouIndex().Value(), 0);
        // The same seed draws the same race.
        const std::vector<int32_t> first = *(*table)[3];
        // The seed is set again right before the draw, and one row was copied beforehand, because
        // the call replaces the table in the data model.
        engine::Random::InitState(11);
        race->ProcessStartRace();
        EXPECT_EQ(*(*RaceEventDataModel::BotAimValues().Value())[3], first);
        // Puts the day-long race back, because a case with 0 minutes relies on the length it
        // finds.
        race->raceCountdown->days = 1;
        race->raceCountdown->minutes = 0;
    }
}

TEST_F(RaceTest, TheBotsMoveByTheWallClockOnceASecondAndTheirBarsTweenWhileThePanelIsOpen) {
    Join();
    // All five rows are the same, the player's included, so the checks on slot 0 show that the
    // player does not move by the table.
    auto table = std::make_shared<std::vector<ZeltaSDK::Array<int32_t>>>();
    for (int r = 0; r < 5; ++r)
        table->push_back(ZeltaSDK::MakeArray<int32_t>({1, 20, 45, 89, 120, 340, 560, 760, 1000, 1200, 1300, 1400, 1500, 1600, 2000}));
    RaceEventDataModel::BotAimValues().SetValue(table);

    // By second 21 the times 1 and 20 are past and 45 is not, hence two levels and a bar of 2/15.
    world.StepSeconds(21.0);
    for (int bot = 1; bot < 5; ++bot) {
        EXPECT_EQ(Level(bot), 2) << "bot " << bot;
        EXPECT_FLOAT_EQ(Bar(bot), 2.0f / 15.0f) << "bot " << bot;
    }
    EXPECT_EQ(*RaceEventDataModel::BotCurrentIndex().Value(), (std::vector<int32_t>{0, 2, 2, 2, 2}));
    // The player moves by won levels alone, and at once, without waiting for the next refresh.
    WinLevels(1);
    EXPECT_EQ(Level(0), 1);
    EXPECT_FLOAT_EQ(Bar(0), 1.0f / 15.0f);

    // Ten minutes pass at once (the game in the background): the bots catch up at the next refresh.
    world.clock().Advance(600.0);
    // A little over a second, so that at least one of the once-a-second refreshes falls into it.
    world.StepSeconds(1.1);
    EXPECT_EQ(Level(1), 7) << "340 and 560 are past, 760 is not";

    // With the panel open the bars tween to their levels over a second, then the texts follow.
    race->OnMainRaceBtnClick();
    ASSERT_TRUE(Shown(kRacePanel));
    EXPECT_EQ(TextAt("RaceCanvas/RacePanel/Racers/Racer1/Level"), "LEVEL 7");
    // Brings the race to about 772 seconds, past the eighth time of 760 and short of the ninth at
    // 1000.
    world.clock().Advance(150.0);
    // The level number changes at the refresh, ahead of the bar, so it marks the moment the tween
    // begins.
    ASSERT_TRUE(world.StepUntil([this] { return Level(1) == 8; }, 120));
    world.Step();
    EXPECT_LT(Bar(1), 8.0f / 15.0f) << "still on its way";
    // Slightly longer than the tween, after which the bar stands at its target and the text may be
    // read.
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Bar(1), 8.0f / 15.0f);
    EXPECT_EQ(TextAt("RaceCanvas/RacePanel/Racers/Racer1/Level"), "LEVEL 8");
    EXPECT_EQ(TextAt("RaceCanvas/RacePanel/Racers/Racer0/Level"), "LEVEL 1");
}

TEST_F(RaceTest, TheRaceEndsWithTheThirdFinisherThePlayersFinishOrTheCountdownAndPlacesFollowTheBars) {
    struct Case {
        const char* label;
        std::vector<int32_t> bots;
        int played;
        bool countdownEnds;
        bool panelOpen;
        int32_t place;  // 0-based; 10 = not placed
        bool claim;
    };
    // Places are counted from 0 by the length of the bars. Bars of 12, 10, 8, 7 and 3 put the
    // player's 10 second, which is place 1 and wins silver. With 9 levels behind 12, 11 and 10 the
    // player is fourth and gets no prize. Two finished bots do not end the race yet, so the
    // player's fifteenth level still counts, and on equal bars the player goes first.
    const std::vector<Case> cases = {
        {"two bots have 15, the player's 15th ties them and wins", {15, 15, 3, 0}, 15, false, false, 0, true},
        {"three bots finish before the player", {15, 15, 15, 2}, 14, false, false, 10, false},
        {"the countdown ends with 10, 12, 8, 7 and 3", {12, 8, 7, 3}, 10, true, true, 1, true},
        {"the countdown ends with the player fourth", {12, 11, 10, 3}, 9, true, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Events pile up over the cases, so the lost race is checked by how many were added.
        const size_t eventsBefore = RaceEvents().size();
        DataModel::GoldCount().SetValue(0);
        Join();
        BotLevels(c.bots);
        // The bots' levels at second 1 must be in before the player's wins. In the second case the
        // third bot ends the race here, before the player has won a level.
        world.StepSeconds(2.0);
        WinLevels(c.played);
        if (c.panelOpen) race->OnMainRaceBtnClick();
        if (c.countdownEnds) {
            EXPECT_FALSE(RaceEventDataModel::RaceEventFinished().Value());
            // Shortens the wait to half a second instead of letting a day pass.
            race->raceCountdown->_countdownTimer = 0.5;
            world.StepSeconds(1.0);
            // The end of the countdown clears the started flag, while the finished flag keeps the
            // result waiting.
            EXPECT_FALSE(RaceEventDataModel::RaceEventStarted().Value());
        }
        EXPECT_TRUE(RaceEventDataModel::RaceEventFinished().Value());
        EXPECT_TRUE(Active("Canvas/HomeLayout/MainPage/RaceButton/ExclamationMark"));
        if (!c.panelOpen) race->OnMainRaceBtnClick();
        // The player sees the panel before tapping it.
        world.Step();
        ASSERT_TRUE(Shown(kRacePanel));
        if (!c.countdownEnds) {
            EXPECT_EQ(race->YourIndex(), c.place);
        }
        EXPECT_EQ(Shown(kRaceClaim), c.claim);
        EXPECT_EQ(Shown(kRaceFail), !c.claim);
        if (c.claim) {
            const std::vector<std::string> medals = {"medal_gold", "medal_silver", "medal_bronze"};
            EXPECT_EQ(Find("RaceCanvas/RacePanel/ClaimPanel/Medal")->GetComponent<engine::Image>()->sprite,
                      medals[static_cast<size_t>(c.place)]);
            // Gold, silver and bronze pay 1500, 1000 and 500.
            const int32_t gold = std::vector<int32_t>{1500, 1000, 500}[static_cast<size_t>(c.place)];
            TapPath("RaceCanvas/RacePanel/ClaimPanel/ClaimButton");
            EXPECT_EQ(DataModel::GoldCount().Value(), gold);
            // The event gives the place counted from 1, so place 1 is reported as "coin 1000 2.".
            EXPECT_EQ(RaceEvents().back(), "coin " + std::to_string(gold) + " " + std::to_string(c.place + 1) + ".");
            EXPECT_TRUE(Active("RaceCanvas/RaceGoldUFO")) << "the won gold flies in";
        } else if (!c.panelOpen) {
            // Reported when the race button opens the panel on the lost race.
            EXPECT_EQ(RaceEvents().back(), "fail 0 " + std::to_string(c.place + 1) + ".");
            EXPECT_EQ(RaceEvents().size(), eventsBefore + 1);
        }
        if (!c.claim) {
            TapPath("RaceCanvas/RacePanel/FailPanel/OkButton");
            EXPECT_EQ(DataModel::GoldCount().Value(), 0);
        }
        // Won or lost, collecting moves on to the next race and clears the flags, so the next case
        // can join again.
        EXPECT_EQ(RaceEventDataModel::RaceIndex().Value(), 2);
        EXPECT_FALSE(RaceEventDataModel::IsJoinedRace().Value());
        EXPECT_FALSE(RaceEventDataModel::RaceEventStarted().Value());
        EXPECT_FALSE(RaceEventDataModel::RaceEventFinished().Value());
        EXPECT_FALSE(Shown(kRacePanel));
        EXPECT_FALSE(Active(kRaceButton));
        // Gives the panels and the flying gold time to settle before the next case.
        world.StepSeconds(2.0);
    }
}

TEST_F(RaceTest, AWaitingResultIsKeptUntilCollectedAndLevelsWonMeanwhileReRankIt) {
    // Lost to three bots; the countdown then ends; a second race would be offered at once.
    Join();
    BotLevels({15, 15, 15, 0});
    world.StepSeconds(2.0);
    // Fourteen wins leave the player one level short of the three full bots, so the race is lost
    // for now.
    WinLevels(14);
    ASSERT_TRUE(RaceEventDataModel::RaceEventFinished().Value());
    race->raceCountdown->_countdownTimer = 0.5;
    // The race is already decided, and the countdown is made to run on to its end so that both
    // endings have happened before the next offer.
    race->raceCountdown->ContinueCountdown();
    world.StepSeconds(1.0);

    // Play and next start the level; the result still waits behind the race button.
    EXPECT_FALSE(race->ShowStarterPanel());
    EXPECT_TRUE(RaceEventDataModel::RaceEventFinished().Value());
    EXPECT_TRUE(RaceEventDataModel::IsJoinedRace().Value());
    EXPECT_TRUE(Active(kRaceButton));
    // The index has not moved, since a race counts as done only when its result is collected.
    EXPECT_EQ(RaceEventDataModel::RaceIndex().Value(), 1);

    // One more level won: the button's check ranks the full bars again, the player first on the tie.
    WinLevels(1);
    // The fifteenth level is still counted after the finish and ties the player with three bots.
    EXPECT_EQ(RaceEventDataModel::PlayedLevelCount().Value(), 15);
    race->OnMainRaceBtnClick();
    EXPECT_EQ(race->YourIndex(), 0);
    EXPECT_TRUE(Shown(kRaceClaim));
    race->OnClaimBtnClick();
    // The second press must find nothing left to collect: a repeated payment would show as 3000
    // gold, and a repeated step as index 3.
    race->OnClaimBtnClick();
    EXPECT_EQ(DataModel::GoldCount().Value(), 1500) << "claimed once";
    EXPECT_EQ(RaceEventDataModel::RaceIndex().Value(), 2);
    // Collected: the next press offers a new race.
    EXPECT_TRUE(race->ShowStarterPanel());
}

TEST_F(RaceTest, TheCountdownShowsTheTimeLeftByPartsAndEndsOnceWithItsText) {
    RaceEvent::RaceCountdown& countdown = *race->raceCountdown;
    int completions = 0;
    // Counts how often the end is signalled, so a countdown that fires again on later frames is
    // noticed.
    countdown.onTimeComplete.AddListener([&completions] { ++completions; });
    const std::string left = Text(919) + " ";
    struct Case {
        int32_t days, hours, minutes, seconds;
        std::string shown;
    };
    // Days, hours and minutes are left out when they are 0, but the seconds are written even then.
    // That is why an empty countdown reads "0s " and two hours read "2h 0s ". Each part ends with
    // a space, the last one too.
    for (const Case& c : std::vector<Case>{{1, 0, 5, 3, "1d 5m 3s "}, {0, 0, 0, 7, "7s "}, {0, 2, 0, 0, "2h 0s "},
                                           {0, 0, 0, 0, "0s "}, {3, 23, 59, 59, "3d 23h 59m 59s "}}) {
        // The fields with the underscore hold the time left, while days and minutes without it
        // hold the race length.
        countdown._days = c.days;
        countdown._hours = c.hours;
        countdown._minutes = c.minutes;
        countdown._seconds = c.seconds;
        countdown.WriteTime();
        EXPECT_EQ(TextAt("RaceCanvas/RaceStarter/Window/TimeLeft"), left + c.shown);
        EXPECT_EQ(TextAt("Canvas/HomeLayout/MainPage/RaceButton/TimeLeft"), left + c.shown);
    }

    // A two-day race started a day less 5 min 3.5 s ago: 1d 5m 3s left, counted down frame by frame.
    countdown.days = 2;
    // Two days minus the 86096.5 seconds gone leaves 86703.5, that is 1d 5m 3.5s. The extra half
    // second lets a frame pass without the shown 3 turning into 2.
    countdown.CalculateTime(engine::DateTime::Now().AddSeconds(-(86400.0 - 303.5)));
    countdown.StartCountdown();
    world.Step();
    EXPECT_EQ(TextAt("RaceCanvas/RaceStarter/Window/TimeLeft"), left + "1d 5m 3s ");
    // One second is left of the two days, so the steps that follow run past the end.
    countdown.CalculateTime(engine::DateTime::Now().AddSeconds(-(2 * 86400.0 - 1.0)));
    world.StepSeconds(1.5);
    EXPECT_EQ(TextAt("RaceCanvas/RaceStarter/Window/TimeLeft"), Text(836));
    EXPECT_EQ(completions, 1);
    world.StepSeconds(1.0);
    // Another second past the end must not signal it again.
    EXPECT_EQ(completions, 1);
}

}  // namespace
