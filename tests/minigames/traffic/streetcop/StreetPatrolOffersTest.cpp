#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/StreetPatrolFixture.h"

using namespace street_patrol_test;
using CopPatrol::NpcDialogController;
using ZeltaSDK::DataModel;

namespace {

class StreetPatrolOffersTest : public StreetPatrolTest {
protected:
    // The second layout: a VIP, a remaining suspect, a criminal with no first line, a student.
    StreetCop_GameManager& PlaySecondLayout() {
        DataModel::StreetCopLevelData().SetValue(1);
        StreetCop_GameManager& root = Play();
        EXPECT_EQ(root.currentLevel, 1);
        Tap();
        return root;
    }
    NpcDialogController& Dialogs() { return *NpcDialogController::Instance(); }
    bool StepUntilOptions() {
        return world.StepUntil([this] { return Dialogs().OptionsShown(); }, 600);
    }
    // Talks the remaining suspect through to his offer.
    void TalkToTheBrawler() {
        ASSERT_TRUE(world.StepUntil([this] { return SelectedName() == "Npc_Brawler" && Dialogs().IsShown(); }, 1800));
        EXPECT_FALSE(UI().GetIsSelectionsActive());  // no decision panel for him
        ASSERT_TRUE(StepUntilOptions());
        Dialogs().Button_OnPoliceSelectionPressed(0);
        ASSERT_TRUE(StepUntilOptions());
        Dialogs().Button_OnPoliceSelectionPressed(0);
        EXPECT_TRUE(UI().holderVideoUIRemainingUI->activeSelf());
    }
};

TEST_F(StreetPatrolOffersTest, DecliningTheVipAndLettingTheOfferTimeOutGiveEachTheirSlot) {
    PlaySecondLayout();
    ASSERT_TRUE(world.StepUntil([this] { return UI().GetIsVipActive(); }, 1800));
    EXPECT_EQ(SelectedName(), "Npc_Manager");
    EXPECT_EQ(UI().conversCount, -1);
    Click(UI().holderVideoUI, "NoButton");
    EXPECT_EQ(UI().conversCount, 0);
    EXPECT_TRUE(UI().conversData[0]);  // an innocent let go

    TalkToTheBrawler();
    EXPECT_EQ(UI().conversCount, 0);
    world.StepSeconds(6.1);  // the offer's countdown
    EXPECT_FALSE(UI().holderVideoUIRemainingUI->activeSelf());
    EXPECT_EQ(UI().conversCount, 1);
    EXPECT_FALSE(UI().conversData[1]);  // a criminal let go

    // An NPC whose first line is empty shows his options at once, without the wait.
    ASSERT_TRUE(StepToDecision());
    EXPECT_EQ(SelectedName(), "Npc_Smuggler");
    Click(UI().selectionsHolder, "TalkButton");
    EXPECT_TRUE(Dialogs().OptionsShown());
    Dialogs().Button_OnPoliceSelectionPressed(0);  // arrest
    EXPECT_TRUE(UI().conversData[2]);
    world.StepSeconds(2.0);

    ASSERT_TRUE(StepToDecision());
    EXPECT_EQ(SelectedName(), "Npc_Student");
    Click(UI().selectionsHolder, "LetGoButton");
    // 3 of 4 right: 3 x (1/4 + 0.05) - 0.135.
    EXPECT_NEAR(CopPatrol::StreetCop_UIManager::ScoreOf(UI().conversData, UI().conversCount), 0.765f, 1e-5f);
    world.StepSeconds(1.0);
    EXPECT_FALSE(successPanel->activeSelf());
    world.StepSeconds(0.4);  // the last NPC ends the level 1.25 s after the decision
    EXPECT_TRUE(successPanel->activeSelf());
    EXPECT_EQ(DataModel::StreetCopLevelData().Value(), 2);
}

TEST_F(StreetPatrolOffersTest, TheWatchedOffersOpenTheirPanelsAndAFreeTaserIsTakenWithoutPayment) {
    PlaySecondLayout();
    ASSERT_TRUE(world.StepUntil([this] { return UI().GetIsVipActive(); }, 1800));
    // The VIP's video: a second tap while it plays asks for nothing more.
    ads->rewardedReady = true;
    Click(UI().holderVideoUI, "WatchButton");
    Click(UI().holderVideoUI, "WatchButton");
    EXPECT_EQ(ads->Count("ShowRewarded"), 1);
    ads->CloseRewarded(true);
    world.Step();
    EXPECT_FALSE(UI().GetIsVipActive());
    EXPECT_TRUE(UI().GetIsSelectionsActive());
    EXPECT_EQ(UI().conversCount, 0);
    Click(UI().selectionsHolder, "LetGoButton");
    world.StepSeconds(1.1);

    TalkToTheBrawler();
    ads->rewardedReady = true;
    Click(UI().holderVideoUIRemainingUI, "WatchButton");
    ads->CloseRewarded(true);
    world.Step();
    EXPECT_TRUE(UI().arrestPanel->activeSelf());
    EXPECT_FALSE(UI().holderVideoUIRemainingUI->activeSelf());

    // Free today: taken without payment, and the free state is used up.
    game->SetButtonState(DailyReward::RewardType::Tazer, true);
    ResourceManager::SetGoldCount(200, "test");
    Click(UI().arrestPanel, "TaserButton");
    EXPECT_FALSE(game->GetButtonState(DailyReward::RewardType::Tazer));
    EXPECT_EQ(ResourceManager::GetGoldCount(), 200);
    EXPECT_TRUE(UI().tazerManager->_initialized);
    EXPECT_FALSE(UI().arrestPanel->activeSelf());
    // The shot and the surrender: the arrest is recorded on the current slot.
    engine::Input::PressPointer({540, 900});
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    world.StepSeconds(3.1);
    EXPECT_TRUE(UI().conversData[0]);  // the slot the arrest wrote (the index of the last opened encounter)
}

TEST_F(StreetPatrolOffersTest, TheTaserButtonShowsItsLockAndTheTicketBadge) {
    PlaySecondLayout();
    auto& ui = UI();
    DataModel::OwnedSkipItCount().SetValue(3);
    std::optional<VideoButtonState> state;
    ui.SetVideoButtonState(DailyReward::RewardType::Tazer, state, "tazer", ui.tazerVidObj.Get(), ui.tazerLockObj.Get(),
                           ui.tazerMat.get(), ui.tazerLvlTxt.Get());
    EXPECT_EQ(ui.tazerTicketCounter->text(), "+3");
    EXPECT_EQ(ui.tazervidIconImage->sprite, ui.ticketIcon);
    DataModel::OwnedSkipItCount().SetValue(0);
    ui.SetVideoButtonState(DailyReward::RewardType::Tazer, state, "tazer", ui.tazerVidObj.Get(), ui.tazerLockObj.Get(),
                           ui.tazerMat.get(), ui.tazerLvlTxt.Get());
    EXPECT_EQ(ui.tazerTicketCounter->text(), "");
    EXPECT_EQ(ui.tazervidIconImage->sprite, ui.vidIcon);
    EXPECT_TRUE(ui.tazerVidObj->activeSelf());
    EXPECT_EQ(ui.tazerMat->GetFloat("_GrayscaleAmount"), 0.0f);

    // A level lock makes the tap do nothing.
    DataModel::CurrentLevel().SetValue(2);
    ui.tazerVidState = VideoButtonState{"tazer", true, 5};
    ResourceManager::SetGoldCount(500, "test");
    ui.Button_TazerAction();
    EXPECT_EQ(ResourceManager::GetGoldCount(), 500);
    EXPECT_FALSE(ui.tazerManager->_initialized);
}

TEST_F(StreetPatrolTest, AnNpcGoneBeforeTheCameraArrivesLogsAndTheWalkGoesOn) {
    Play();
    Tap();
    ASSERT_TRUE(world.StepUntil([this] { return Cam().GetCurrentNpc() != nullptr; }, 1800));
    EXPECT_FALSE(Officer().isActive);
    engine::Object::DestroyImmediate(&Cam().GetCurrentNpc()->gameObject());
    world.StepSeconds(1.3);
    EXPECT_TRUE(world.logs().Contains(CopPatrol::CamController::kNpcMissingError));
    EXPECT_FALSE(UI().GetIsSelectionsActive());
    world.StepSeconds(1.1);
    EXPECT_TRUE(Officer().isActive);
}

// A release build has no developer keys (the switch-off test suite checks that); a developer build
// steps the patrol's counter with U.
TEST_F(StreetPatrolTest, TheDeveloperKeyUStepsTheCounterOnlyInDeveloperBuilds) {
    Play();
    engine::Input::TapKey("u");
    world.Step(3);
#ifdef ZELTA_DEVELOPER_BUILD
    EXPECT_EQ(DataModel::StreetCopLevelData().Value(), 1);
#else
    EXPECT_EQ(DataModel::StreetCopLevelData().Value(), 0);
#endif
}

}  // namespace
