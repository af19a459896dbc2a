#include <gtest/gtest.h>

#include "flow/narrator/CaptainController.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/StreetPatrolFixture.h"

using namespace street_patrol_test;
using ZeltaSDK::DataModel;

namespace {

TEST_F(StreetPatrolTest, TheFirstLayoutPlaysALetGoAnArrestOnTheSpotAndARunnerIntoTheChaseChoice) {
    StreetCop_GameManager& root = Play();
    EXPECT_EQ(root.currentLevel, 0);
    ASSERT_TRUE(UI().handTutorialOBJ->activeSelf());
    EXPECT_FALSE(Officer().isActive);
    Tap();
    EXPECT_TRUE(Officer().isActive);

    // The jogger: innocent; letting him go is right.
    ASSERT_TRUE(StepToDecision());
    EXPECT_EQ(SelectedName(), "Npc_Jogger");
    EXPECT_EQ(UI().conversCount, 0);
    EXPECT_FALSE(Officer().isActive);
    EXPECT_TRUE(UI().idCartController->IsOpen());
    Click(UI().selectionsHolder, "LetGoButton");
    EXPECT_TRUE(UI().conversData[0]);
    world.StepSeconds(1.1);
    EXPECT_TRUE(Officer().isActive);

    // The dealer: a criminal, arrested on the spot.
    ASSERT_TRUE(StepToDecision());
    EXPECT_EQ(SelectedName(), "Npc_Dealer");
    EXPECT_EQ(UI().conversCount, 1);
    Click(UI().selectionsHolder, "ArrestButton");
    EXPECT_TRUE(UI().conversData[1]);
    world.StepSeconds(1.0);
    EXPECT_FALSE(Officer().isActive);
    world.StepSeconds(1.0);  // handcuffs 1.5 s, the camera's return 0.35 s, no interstitial due
    EXPECT_TRUE(Officer().isActive);

    // The thief: the last NPC, a runner. The arrest leads to the chase choice.
    ASSERT_TRUE(StepToDecision());
    EXPECT_EQ(SelectedName(), "Npc_Thief");
    EXPECT_TRUE(Cam().GetCurrentNpc()->isLastNPC);
    Click(UI().selectionsHolder, "ArrestButton");
    EXPECT_TRUE(UI().conversData[2]);
    EXPECT_TRUE(Officer().onRun);
    world.StepSeconds(0.6);
    EXPECT_TRUE(chase->panel->activeSelf());
    EXPECT_TRUE(DataModel::FtueStreetCopEndGameSelected().Value());
    EXPECT_FLOAT_EQ(CopPatrol::StreetCop_UIManager::GetSuccessAmount(), 1.0f);
}

TEST_F(StreetPatrolTest, ASearchFindsTheHiddenItemAndItsChoicePanelLetsTheNpcGo) {
    Play();
    Tap();
    ASSERT_TRUE(StepToDecision());
    Click(UI().selectionsHolder, "TalkButton");
    auto& dialogs = *CopPatrol::NpcDialogController::Instance();
    EXPECT_TRUE(dialogs.IsShown());
    EXPECT_FALSE(dialogs.OptionsShown());
    world.StepSeconds(1.3);  // the options come 1.25 s after the line
    ASSERT_TRUE(dialogs.OptionsShown());
    dialogs.Button_OnPoliceSelectionPressed(0);  // on to the next exchange
    world.StepSeconds(1.3);
    dialogs.Button_OnPoliceSelectionPressed(1);  // search
    EXPECT_FALSE(dialogs.IsShown());
    // The close-up (0.5 s), the bar over the item (1 s), the item's flight and the camera's return (1.75 s).
    ASSERT_TRUE(world.StepUntil([this] { return UI().contrabandSelections->activeSelf(); }, 600));
    EXPECT_FALSE(UI().GetIsSelectionsActive());
    Click(UI().contrabandSelections, "LetGoButton");
    EXPECT_TRUE(UI().conversData[0]);
    world.StepSeconds(1.1);
    EXPECT_TRUE(Officer().isActive);
}

}  // namespace

TEST_F(StreetPatrolTest, TheHandTutorialWaitsWhileTheNarratorSpeaks) {
    auto& captain = world.CreateObject("Captain").AddComponent<CaptainController>();
    Play();
    ASSERT_TRUE(UI().handTutorialOBJ->activeSelf());
    captain.captainInUse = true;
    Tap();
    EXPECT_FALSE(Officer().isActive) << "a press while the line is read starts nothing";
    EXPECT_TRUE(UI().handTutorialOBJ->activeSelf());
    captain.captainInUse = false;
    Tap();
    EXPECT_TRUE(Officer().isActive);
}
