/*
 * Covers the choice offered when the suspect of a normal level flees. Requesting the end of the
 * game opens the chase panel, and the index of the pressed button decides what follows. A runner
 * on foot is pursued in the same level, while each other choice loads a chase level through a
 * transition and unloads the normal one. The last test checks the captions and pictures on the
 * buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/Localizator.h"
#include "engine/testing/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/LevelFlowFixture.h"

using namespace level_flow_test;
using ZeltaSDK::DataModel;
using Type = DailyReward::RewardType;

namespace {

class EndGameSelectionTest : public LevelFlowTest {
protected:
    // A normal level is playing and its suspect flees.
    std::string StartLevelAndFlee(bool onFoot) {
        // Returns the scene name as a copy, so a test can still ask about this level after a chase
        // has replaced it.
        EXPECT_TRUE(ShowAndWait(Transition::LoadType::Load));
        const std::string scene = levels->_loadedLevelSceneName;
        game->RequestEndGame(onFoot);
        EXPECT_TRUE(chase->panel->activeSelf());
        return scene;
    }
};

TEST_F(EndGameSelectionTest, ARunnerOnFootGoesOnInTheSameLevelWithoutATransition) {
    // Leaves data of an earlier chase behind, so the checks below show that choosing to run clears
    // it: the index goes to -1, the catch index to 0 and the increment flag to false.
    DataModel::ChaseLevelIndex().SetValue(2);
    levels->SetCatchLevelData(2, true);
    const std::string scene = StartLevelAndFlee(true);
    chase->GetEndGameButtonEVENT(0);
    EXPECT_FALSE(chase->panel->activeSelf());
    EXPECT_FALSE(transition->IsCovering());
    EXPECT_EQ(DataModel::ChaseLevelIndex().Value(), -1);
    EXPECT_EQ(levels->catchIndex, 0);
    EXPECT_FALSE(levels->incremaent);
    EXPECT_FALSE(DataModel::EnteredChaseLevel().Value());
    // Sixty frames give a wrongly started transition the time to replace the level.
    world.Step(60);
    EXPECT_TRUE(IsLoaded(scene));
    EXPECT_FALSE(chase->isInLevel);
}

// Only button 1, the tank, marks the chase level as entered and uses up the free tank state. The
// other two must leave both alone.
TEST_F(EndGameSelectionTest, EachChaseButtonLoadsItsChaseInPlaceOfTheLevel) {
    struct Case {
        int index;
        bool entersChase;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.index);
        DataModel::EnteredChaseLevel().SetValue(false);
        // Granted anew for each case, because the tank case spends it and the helicopter case
        // after it expects it to be there still.
        game->SetButtonState(Type::Tank, true);
        const std::string scene = StartLevelAndFlee(false);
        chase->GetEndGameButtonEVENT(c.index);
        EXPECT_FALSE(chase->panel->activeSelf());
        EXPECT_EQ(levels->catchIndex, c.index);
        EXPECT_TRUE(levels->incremaent);
        EXPECT_EQ(DataModel::EnteredChaseLevel().Value(), c.entersChase);
        // Only the tank spends its free daily state.
        EXPECT_EQ(game->GetButtonState(Type::Tank), c.index != 1);
        ASSERT_TRUE(StepUntilUncovered());
        EXPECT_FALSE(IsLoaded(scene));
        EXPECT_TRUE(IsLoaded(ChaseName(c.index)));
        EXPECT_TRUE(chase->isInLevel);

        // The chase has to be gone before the next case starts a normal level, and unloading it
        // must also clear the in-level flag.
        levels->UnloadLevel();
        world.Step(3);
        EXPECT_FALSE(chase->isInLevel);
    }
}

TEST_F(EndGameSelectionTest, AnUnknownButtonDoesNothing) {
    StartLevelAndFlee(false);
    // The valid indexes are 0 to 2, so these lie just below, just above and far beyond the range.
    for (int index : {-1, 3, 99}) chase->GetEndGameButtonEVENT(index);
    EXPECT_TRUE(chase->panel->activeSelf());
    EXPECT_FALSE(transition->IsCovering());
}

TEST_F(EndGameSelectionTest, TheButtonsShowTheirCaptionsAndARunnerGetsTheRunButtonFirst) {
    DataModel::Language().SetValue(0);
    Localizator::InitializeLocalizator();
    // Picture and text of a button are added in the same pass, so one index finds both, along with
    // its caption id and sprite.
    for (int i = 0; i < 3; ++i) {
        auto& button = chase->panel->CreateChild("Button" + std::to_string(i));
        chase->buttonImages.push_back(button.AddComponent<engine::Image>());
        chase->buttonTextMesh.push_back(button.CreateChild("Text").AddComponent<engine::UIText>());
    }
    chase->buttonLocalID = {2110, 2111, 2112};
    chase->buttonSprites = {"car", "tank", "heli"};
    chase->runLocalID = 2113;
    chase->runSprite = "run";

    chase->SetEndGame(false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chase->buttonTextMesh[i]->text(), Localizator::Localize(2110 + i, ""));
        EXPECT_EQ(chase->buttonImages[i]->sprite, chase->buttonSprites[i]);
    }
    // Only the first button changes for a runner. The tank sprite on the second shows that the
    // rest keep their own.
    chase->SetEndGame(true);
    EXPECT_EQ(chase->buttonTextMesh[0]->text(), Localizator::Localize(2113, ""));
    EXPECT_EQ(chase->buttonImages[0]->sprite, "run");
    EXPECT_EQ(chase->buttonImages[1]->sprite, "tank");
    engine::testing::ResetProcessState();
}

}  // namespace
