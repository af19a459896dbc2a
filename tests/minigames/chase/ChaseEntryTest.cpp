// What each chase does as the level flow enters it: only the tank counts the chase quest.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/chase/helicopter/HelicopterScene.h"
#include "minigames/chase/rush/RushScene.h"
#include "minigames/chase/tank/TankScene.h"
#include "progression/QuestSystem.h"

namespace chase_entry_test {
namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::QuestEnum;

// Enters the three chases one after another in the same world, through the same transition as the
// game, and compares the chase quest's stored progress after each load. The quest is set up before
// the transition because the counting happens on entry, and each level is unloaded before the next
// one is shown.
class ChaseEntryTest : public result_panels_test::ResultPanelsTest {
protected:
    ChaseEntryTest() {
        engine::SceneRegistry::Register(TankScene::kSceneName, TankScene::Build);
        engine::SceneRegistry::Register(RushScene::kSceneName, RushScene::Build);
        engine::SceneRegistry::Register(HelicopterScene::kSceneName, HelicopterScene::Build);
        world.StepSeconds(1.0);
    }
};

TEST_F(ChaseEntryTest, OnlyTheTankCountsTheChaseQuest) {
    struct Row {
        int catchIndex;
        std::string scene;
        int questUnits;
    };
    for (const Row& row : {Row{1, TankScene::kSceneName, 1}, Row{0, RushScene::kSceneName, 0},
                           Row{2, HelicopterScene::kSceneName, 0}}) {
        SCOPED_TRACE(row.scene);
        ZeltaSDK::QuestSystem* quests = ZeltaSDK::QuestSystem::Instance();
        ASSERT_NE(quests, nullptr);
        ZeltaSDK::Quest chaseQuest;
        chaseQuest.questEnum = QuestEnum::QuestID_1;
        // A total of 5 keeps the tank's single unit from completing the quest.
        chaseQuest.totalAmount = 5;
        // With this as the only quest, its progress is item 0 of QuestDatas, the item cleared and
        // read below.
        quests->currentDailyQuests = {chaseQuest};
        // Cleared on each pass, or the tank's unit from the first row would still be there for the
        // other two.
        DataModel::QuestDatas().SetItem(0, 0);

        LevelManager::instance()->SetCatchLevelData(row.catchIndex, false);
        transition->Show(Transition::LoadType::Catch, nullptr);
        ASSERT_TRUE(StepUntilUncovered());
        // Makes sure the index led to the intended scene; a count of 0 from a wrong scene would
        // prove nothing.
        ASSERT_EQ(LevelManager::instance()->_loadedLevelSceneName, row.scene);
        EXPECT_EQ(DataModel::QuestDatas().Item(0), row.questUnits);

        LevelManager::instance()->UnloadLevel();
        world.StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace chase_entry_test
