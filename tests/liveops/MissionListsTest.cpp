// The two operation mission lists as the main scene builds them: which missions the rows show and
// in which state, the main-menu buttons' locks, and what each way of playing pays and starts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "liveops/MissionListsFixture.h"
#include "persistence/TransitionLoadType.h"
#include "services/analytics/AmplitudeManager.h"
#include "support/ProcessReset.h"

namespace {

using namespace mission_lists_test;

// What a row shows: its title, its state and its need.
struct RowLook {
    std::string title;
    std::string state;  // "complete", "play", "ad" or "greyed"
    std::string need;   // "rank_N", "gold N", "diamond N" or "none"
};

// Reads a row back from the scene by object paths, so the tests see what the player sees and not
// the managers' own data.
class MissionRowsTest : public MissionListsTest {
protected:
    // The states are tried in a fixed order and the first visible object decides. A row showing
    // none of them gets "?", which matches no expected state and so fails the comparison. The rank
    // need is read from the badge's sprite, whose name the fixture sets to "rank_" and the rank's
    // number; gold and diamond needs come from their amount texts.
    RowLook Look(const List& list, int i) const {
        const std::string row = Row(list, i);
        RowLook look;
        look.title = TextAt(row + "/Title");
        if (Shown(row + "/Completed")) look.state = "complete";
        else if (Shown(row + "/PlayButton")) look.state = "play";
        else if (Shown(row + "/PlayVideoButton")) look.state = "ad";
        else if (Shown(row + "/Greyed")) look.state = "greyed";
        else look.state = "?";
        if (Shown(row + "/Need/RankNeed")) look.need = Find(row + "/Need/RankNeed/RankBadge")->GetComponent<engine::Image>()->sprite;
        else if (Shown(row + "/Need/GoldNeed")) look.need = "gold " + TextAt(row + "/Need/GoldNeed/Amount");
        else if (Shown(row + "/Need/DiamondNeed")) look.need = "diamond " + TextAt(row + "/Need/DiamondNeed/Amount");
        else look.need = "none";
        return look;
    }
};

// The mission value is the zero-based current mission, which is also the number printed on the
// last won one. With 5, row 0 is MISSION 5 as complete and row 1 is MISSION 6 as the one to play;
// with 0 nothing has been won, so the list starts at MISSION 1 and row 0 is the playable one.
TEST_F(MissionRowsTest, TheRowsShowTheLastWonMissionTheCurrentOneAndTheNextOnesWithTheirNeeds) {
    struct Case {
        const char* label;
        int32_t mission;
        int32_t rank, gold, diamonds;
        bool free;
        std::vector<RowLook> rows;
    };
    // Only the current mission's row depends on what the player holds: "play" when its need is
    // met, "ad" when it is not, as with 150 gold against 200. The later rows are greyed either
    // way. The last case must stay behind the free one, because it checks that needs hidden by the
    // free flag come back.
    const std::vector<Case> cases = {
        {"the first mission plays at once", 0, 0, 0, 0, false,
         {{"MISSION 1", "play", "rank_0"}, {"MISSION 2", "greyed", "rank_0"}, {"MISSION 3", "greyed", "rank_1"},
          {"MISSION 4", "greyed", "rank_1"}}},
        {"rank 2 needed, rank 1 reached", 5, 1, 0, 0, false,
         {{"MISSION 5", "complete", "rank_2"}, {"MISSION 6", "ad", "rank_2"}, {"MISSION 7", "greyed", "rank_3"},
          {"MISSION 8", "greyed", "rank_3"}}},
        {"rank 2 reached", 5, 2, 0, 0, false,
         {{"MISSION 5", "complete", "rank_2"}, {"MISSION 6", "play", "rank_2"}, {"MISSION 7", "greyed", "rank_3"},
          {"MISSION 8", "greyed", "rank_3"}}},
        {"200 gold needed, 150 held", 27, 12, 150, 0, false,
         {{"MISSION 27", "complete", "gold 100"}, {"MISSION 28", "ad", "gold 200"}, {"MISSION 29", "greyed", "gold 500"},
          {"MISSION 30", "greyed", "diamond 1"}}},
        {"200 gold needed, 250 held", 27, 12, 250, 0, false,
         {{"MISSION 27", "complete", "gold 100"}, {"MISSION 28", "play", "gold 200"}, {"MISSION 29", "greyed", "gold 500"},
          {"MISSION 30", "greyed", "diamond 1"}}},
        {"past the table the last need stays", 39, 12, 0, 10, false,
         {{"MISSION 39", "complete", "diamond 10"}, {"MISSION 40", "play", "diamond 10"},
          {"MISSION 41", "greyed", "diamond 10"}, {"MISSION 42", "greyed", "diamond 10"}}},
        {"free: no price anywhere", 3, 0, 0, 0, true,
         {{"MISSION 3", "complete", "none"}, {"MISSION 4", "play", "none"}, {"MISSION 5", "greyed", "none"},
          {"MISSION 6", "greyed", "none"}}},
        {"paid again after the free flag: the needs show again", 5, 2, 0, 0, false,
         {{"MISSION 5", "complete", "rank_2"}, {"MISSION 6", "play", "rank_2"}, {"MISSION 7", "greyed", "rank_3"},
          {"MISSION 8", "greyed", "rank_3"}}},
    };
    // Both lists are held to the same table of needs, so one set of expected rows serves for both.
    for (const List& list : {kBus, kStadium}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(list.button) + ": " + c.label);
            // Level 5 is past the lock, since a locked list would ignore Open below.
            DataModel::CurrentLevel().SetValue(5);
            SetMission(list, c.mission);
            SetFree(list, c.free);
            DataModel::RankIndex().SetValue(c.rank);
            DataModel::GoldCount().SetValue(c.gold);
            DataModel::DiamondCount().SetValue(c.diamonds);
            // Nothing closes the list between cases, so from the second case on this also checks
            // that opening it again refreshes rows already on screen. The values must be set
            // before this call.
            Open(list);
            ASSERT_TRUE(Shown(Panel(list)));
            for (int i = 0; i < 4; ++i) {
                const RowLook look = Look(list, i);
                EXPECT_EQ(look.title, c.rows[i].title) << "row " << i;
                EXPECT_EQ(look.state, c.rows[i].state) << "row " << i;
                EXPECT_EQ(look.need, c.rows[i].need) << "row " << i;
            }
        }
    }
}

TEST_F(MissionListsTest, TheButtonIsLockedWithItsLevelUntilTheLevelIsReachedAndTheStadiumStepIsSentOnce) {
    // Counts the stadium's entry step among all FTUE events recorded so far. The property is
    // looked up and checked to be text before it is read, because other FTUE events need not carry
    // it.
    auto ftueSteps = [this] {
        int n = 0;
        for (const auto& e : analytics->Events())
            if (e.name == "FTUE") {
                const auto* name = e.properties.Find("tutorial_name");
                n += name && name->IsText() && name->Text() == "Swat Mission Entry";
            }
        return n;
    };
    DataModel::IsLastFtueShowed().SetValue(false);
    // Both show levels are zero-based: index 2 is printed as "Lvl. 3", and a current level of 1 is
    // one short of it.
    ZeltaSDK::BombUIDataModel::BusMissionShowLevelIndex().SetValue(2);
    ZeltaSDK::ShooterUIDataModel::StadMissionShowLevelIndex().SetValue(2);
    DataModel::CurrentLevel().SetValue(1);
    for (const List& list : {kBus, kStadium}) {
        SCOPED_TRACE(list.button);
        const std::string button = Button(list);
        // The level values were changed after the scene was built, so both buttons are asked to
        // look at them again.
        BombUIManager::instance()->ButtonCheck();
        ShooterUIManager::instance()->ButtonCheck();
        EXPECT_TRUE(Active(button + "/Lock"));
        EXPECT_EQ(TextAt(button + "/Lock/LevelText"), "Lvl. 3");
        EXPECT_FALSE(Active(button + "/Glow"));
        // The grey look is a material value on the icon: 1 when locked, and 0 once the button is
        // open.
        EXPECT_EQ(Find(button + "/Icon")->GetComponent<engine::Image>()->material().GetFloat("_GrayscaleAmount"), 1.0f);
        const std::string prefix = list.stadium ? "stadium" : "bus";
        EXPECT_EQ(Find(button)->GetComponent<engine::Image>()->sprite, prefix + "_button_locked");
        // A locked list ignores its button.
        Open(list);
        EXPECT_FALSE(Shown(Panel(list)));
    }
    // A check on a locked button must neither send the step nor set the flag that marks it as
    // sent.
    EXPECT_EQ(ftueSteps(), 0);
    EXPECT_FALSE(DataModel::FtueShooterTutorial().Value());

    // Unlocked before analytics has started: the step waits for it.
    zelta::testsupport::ForgetAnalytics();
    // The current level now equals the show level, and equality is enough to unlock.
    DataModel::CurrentLevel().SetValue(2);
    ShooterUIManager::instance()->ButtonCheck();
    // If the flag were set here, the step would be lost, because later checks would take it as
    // already sent.
    EXPECT_FALSE(DataModel::FtueShooterTutorial().Value());
    AmplitudeManager::InitSDK("k", "");
    // The second round is there for the count below: with analytics running, the first check sends
    // the step and the repeated one must not.
    for (int refresh = 0; refresh < 2; ++refresh) {
        BombUIManager::instance()->ButtonCheck();
        ShooterUIManager::instance()->ButtonCheck();
    }
    for (const List& list : {kBus, kStadium}) {
        SCOPED_TRACE(list.button);
        const std::string button = Button(list);
        EXPECT_FALSE(Active(button + "/Lock"));
        EXPECT_TRUE(Active(button + "/Glow"));
        EXPECT_EQ(Find(button + "/Icon")->GetComponent<engine::Image>()->material().GetFloat("_GrayscaleAmount"), 0.0f);
        // The authored pairing: the "passive" picture on the open button.
        const std::string prefix = list.stadium ? "stadium" : "bus";
        EXPECT_EQ(Find(button)->GetComponent<engine::Image>()->sprite, prefix + "_button_open");
        Open(list);
        EXPECT_TRUE(Shown(Panel(list)));
    }
    // The stadium button was checked three times since it unlocked, once before analytics started
    // and twice after, and one event came of it.
    EXPECT_EQ(ftueSteps(), 1);
    EXPECT_TRUE(DataModel::FtueShooterTutorial().Value());
}

// Adds the steps shared by the tests that start a mission: setting up an affordable or
// unaffordable one, and finding out which level was loaded.
class MissionPlayTest : public MissionListsTest {
protected:
    // The operation level the probe plays after a start, or "" when none loaded.
    std::string LoadedOperation() {
        // The level loads behind the transition, so the probe is looked up only after the cover
        // has gone. The wait has a limit, so a transition that hangs ends in a failed comparison
        // and not in an endless loop.
        world.StepUntil([this] { return !transition->IsCovering(); }, 600);
        ProbeLevel* probe = LoadedProbe();
        // A level initialised twice counts as not loaded, so a double start fails the caller's
        // comparison too.
        return probe && probe->initCount == 1 ? probe->sceneName : "";
    }
    // Rank 12 is the highest of the fixture's thirteen, so rank needs are met and only gold or
    // diamonds can be short. Skip tickets are set to 0 so that the ad button needs a real ad; a
    // test that wants a ticket has to add it after this call. The list opens last, so its rows
    // show these values.
    void Prepare(const List& list, int32_t mission, int32_t gold, int32_t diamonds) {
        DataModel::CurrentLevel().SetValue(5);
        DataModel::RankIndex().SetValue(12);
        SetMission(list, mission);
        DataModel::GoldCount().SetValue(gold);
        DataModel::DiamondCount().SetValue(diamonds);
        DataModel::OwnedSkipItCount().SetValue(0);
        Open(list);
    }
    static const char* Operation(const List& list) { return list.stadium ? "stadium_jam" : "bus_escape"; }
    static TransitionLoadType LoadType(const List& list) {
        return list.stadium ? TransitionLoadType::OperationShoot : TransitionLoadType::OperationBomb;
    }
    int32_t MissionIndex(const List& list) const {
        return list.stadium ? ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().Value()
                            : ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().Value();
    }
};

TEST_F(MissionPlayTest, PlayPaysTheNeedClosesTheListAndStartsTheOperationLevel) {
    struct Case {
        const char* label;
        int32_t mission, gold, diamonds;
        int32_t goldAfter, diamondsAfter;
    };
    // The missions are zero-based: 27 is MISSION 28 at 200 gold, so 250 leaves 50, and 30 costs 2
    // diamonds, so 5 leaves 3. The rank mission leaves both balances untouched.
    const std::vector<Case> cases = {
        {"a rank mission is free", 4, 300, 3, 300, 3},
        {"a gold mission pays its price", 27, 250, 0, 50, 0},
        {"a diamond mission pays its price", 30, 0, 5, 0, 3},
    };
    for (const List& list : {kBus, kStadium}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(list.button) + ": " + c.label);
            Prepare(list, c.mission, c.gold, c.diamonds);
            // Row 1 is the current mission in each case here, because row 0 shows the one won
            // before it.
            TapPath(Row(list, 1) + "/PlayButton");
            EXPECT_FALSE(Shown(Panel(list))) << "the list closes";
            EXPECT_EQ(DataModel::lastLevelType(), LoadType(list));
            // This also waits for the transition to end, so the balances below are read after the
            // start has run its course.
            EXPECT_EQ(LoadedOperation(), Operation(list));
            EXPECT_EQ(DataModel::GoldCount().Value(), c.goldAfter);
            EXPECT_EQ(DataModel::DiamondCount().Value(), c.diamondsAfter);
            EXPECT_EQ(MissionIndex(list), c.mission) << "only a won level moves the mission on";
            LevelManager::instance()->OnCloseOperationButtonClicked();
            // Back from the operation level the list is open again.
            EXPECT_TRUE(Shown(Panel(list)));
            // Lets the closed level finish leaving before the next case starts another one.
            world.StepSeconds(1.0);
        }
    }
}

TEST_F(MissionPlayTest, AGoldPriceNoLongerAffordableAtThePressDoesNothing) {
    Prepare(kBus, 27, 250, 0);
    // The row was drawn with 250 gold and still offers its play button. Dropping to 150 without
    // opening the list again means the press itself has to compare the gold with the price of 200.
    DataModel::GoldCount().SetValue(150);
    TapPath(Row(kBus, 1) + "/PlayButton");
    EXPECT_TRUE(Shown(Panel(kBus)));
    EXPECT_FALSE(transition->IsCovering());
    EXPECT_EQ(DataModel::GoldCount().Value(), 150);
}

// With 150 gold against a price of 200, row 1 offers the ad button. Each list goes through an ad
// broken off, an ad watched to the end and a skip ticket, and none of the three may touch the
// gold.
TEST_F(MissionPlayTest, TheAdButtonStartsTheMissionUnpaidOnlyForAWatchedAdAndIgnoresTapsWhileItWaits) {
    for (const List& list : {kBus, kStadium}) {
        SCOPED_TRACE(list.button);
        // Not watched to the end: nothing starts.
        Prepare(list, 27, 150, 0);
        ads->rewardedReady = true;
        TapPath(Row(list, 1) + "/PlayVideoButton");
        // Asserted because the next line closes the ad, which makes sense only if one is showing.
        ASSERT_TRUE(ads->RewardedOnScreen());
        ads->CloseRewarded(false);
        EXPECT_TRUE(Shown(Panel(list)));
        EXPECT_FALSE(transition->IsCovering());

        // Watched, after a second tap while the ad was on screen: one ad, one start, no payment.
        const int shown = ads->Count("ShowRewarded");
        ads->rewardedReady = true;
        TapPath(Row(list, 1) + "/PlayVideoButton");
        // This tap arrives while the first ad is still open and must not queue another ad or a
        // second start.
        TapPath(Row(list, 1) + "/PlayVideoButton");
        // Compared with the count taken before the taps, so the ad broken off earlier and those of
        // the other list do not matter.
        EXPECT_EQ(ads->Count("ShowRewarded"), shown + 1);
        ads->CloseRewarded(true);
        EXPECT_FALSE(Shown(Panel(list)));
        EXPECT_EQ(LoadedOperation(), Operation(list));
        EXPECT_EQ(DataModel::GoldCount().Value(), 150);
        LevelManager::instance()->OnCloseOperationButtonClicked();
        world.StepSeconds(1.0);

        // A skip ticket stands in for the ad.
        Prepare(list, 27, 150, 0);
        // Set after Prepare, which resets the tickets to 0.
        DataModel::OwnedSkipItCount().SetValue(1);
        TapPath(Row(list, 1) + "/PlayVideoButton");
        EXPECT_FALSE(ads->RewardedOnScreen());
        // The ticket is used up by the start, from 1 to 0.
        EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 0);
        EXPECT_EQ(LoadedOperation(), Operation(list));
        LevelManager::instance()->OnCloseOperationButtonClicked();
        world.StepSeconds(1.0);
    }
}

}  // namespace

TEST_F(MissionListsTest, OpeningOneOperationListClosesTheOther) {
    DataModel::CurrentLevel().SetValue(5);
    // Both orders are tried, because each manager has to close the other's list.
    for (const auto& [first, second] : {std::pair{kBus, kStadium}, std::pair{kStadium, kBus}}) {
        SCOPED_TRACE(std::string(first.button) + " then " + second.button);
        Open(first);
        ASSERT_TRUE(Shown(Panel(first)));
        Open(second);
        EXPECT_TRUE(Shown(Panel(second)));
        EXPECT_FALSE(Shown(Panel(first)));
        TapPath(Panel(second) + "/CloseButton");
        EXPECT_FALSE(Shown(Panel(second)));
    }
}

TEST_F(MissionPlayTest, AMissionStartedLeavesNoListOverItsLevelAndNoOtherLevelBesideIt) {
    for (const auto& [played, other] : {std::pair{kBus, kStadium}, std::pair{kStadium, kBus}}) {
        SCOPED_TRACE(played.button);
        // The other list left open by a way that did not close it.
        Prepare(played, 4, 0, 0);
        // The panel is switched on directly, since opening it through its manager would close the
        // list being played from.
        Find(Panel(other))->SetActive(true);
        // Mission 4 has a rank need, so it can be started with no gold and no diamonds.
        TapPath(Row(played, 1) + "/PlayButton");
        EXPECT_EQ(LoadedOperation(), Operation(played));
        EXPECT_FALSE(Shown(Panel(played)));
        EXPECT_FALSE(Shown(Panel(other)));

        // A second operation started over the first: the first scene goes before the second loads.
        transition->Show(LoadType(other), nullptr);
        // The probe found must be the second operation's, initialised once, although the first was
        // never closed by its button.
        EXPECT_EQ(LoadedOperation(), Operation(other));
        world.StepSeconds(1.0);
        // A null scene means the first level was unloaded, not merely hidden behind the second.
        EXPECT_EQ(engine::SceneManager::GetSceneByName(Operation(played)), nullptr);
        LevelManager::instance()->OnCloseOperationButtonClicked();
        world.StepSeconds(1.0);
        EXPECT_EQ(engine::SceneManager::GetSceneByName(Operation(other)), nullptr);
    }
}
