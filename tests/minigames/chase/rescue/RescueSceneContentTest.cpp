// The shipped rescue scene's content: its level stays within its path, every point from 1 on has a
// bot, each bot kind's pool holds the most bots of that kind that can be up at once, and every
// weapon a level can start with is held by both the arsenal and the third-person body.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "flow/scenes/InventoryContent.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PathPointHolder.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueSkinController.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace {

using namespace Rescue;

class RescueSceneContentTest : public ::testing::Test {
protected:
    ~RescueSceneContentTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
};

TEST_F(RescueSceneContentTest, TheLevelFitsItsPathAndEachBotKindsPoolCoversItsMostBotsUpAtOnce) {
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    const auto* level = engine::FindObjectOfType<RescueLevelManager>();
    ASSERT_TRUE(level);
    const PathController& path = *level->pathController;
    const LevelData& data = level->currentLevel;
    ASSERT_GE(data.levelID, 0);
    ASSERT_LT(data.levelID, static_cast<int32_t>(path.allPathParents.size()));
    const auto points = path.allPathParents[static_cast<size_t>(data.levelID)]->GetComponents<PathPointHolder>();
    EXPECT_EQ(points.size(), 4u) << "a path of four points";

    // Per point: its bots by kind, and how many are up at once at most (its starting bots).
    std::map<int32_t, std::map<int32_t, int32_t>> kinds;
    std::map<int32_t, int32_t> starting;
    for (const BotProfileRef& bot : data.botProfiles) {
        ASSERT_TRUE(bot);
        ASSERT_GE(bot->pathID, 1) << "point 0 is only the start";
        ASSERT_LT(bot->pathID, static_cast<int32_t>(points.size()));
        ++kinds[bot->pathID][bot->BotId];
        starting[bot->pathID] += bot->willComeLater ? 0 : 1;
    }
    for (int32_t p = 1; p < static_cast<int32_t>(points.size()); ++p) EXPECT_GE(starting[p], 1) << "point " << p;

    // The fallen bots of a point are back before the next point's come, so the points are apart.
    const RescueBotPool& pool = *level->botPool;
    std::map<int32_t, int32_t> most;
    for (const auto& [point, byKind] : kinds)
        for (const auto& [kind, count] : byKind) most[kind] = std::max(most[kind], std::min(count, starting[point]));
    for (const auto& [kind, needed] : most) {
        ASSERT_LT(kind, static_cast<int32_t>(pool.botPool.size()));
        EXPECT_GE(static_cast<int32_t>(pool.botPool[static_cast<size_t>(kind)].bots.size()), needed) << "kind " << kind;
    }
}

TEST_F(RescueSceneContentTest, EveryWeaponALevelCanStartWithIsHeldByTheArsenalAndTheBody) {
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    const auto* level = engine::FindObjectOfType<RescueLevelManager>();
    ASSERT_TRUE(level);
    std::set<int32_t> arsenal, body;
    for (const auto* h : level->arsenalController->GetComponentsInChildren<RescueWeaponHolder>(true))
        arsenal.insert(h->weaponData.weaponID);
    for (const auto& t : level->skinController->weaponTransforms)
        body.insert(t->gameObject().GetComponent<RescueWeaponHolder>()->weaponData.weaponID);
    std::set<int32_t> wanted = {RescueScene::kMinigunID};
    const auto weapons = MainSceneNew::InventoryTables::Load().weapons;
    ASSERT_FALSE(weapons.empty());
    for (const auto& w : weapons) wanted.insert(w.weaponID);
    EXPECT_EQ(arsenal, wanted);
    EXPECT_EQ(body, wanted);
}

TEST_F(RescueSceneContentTest, EachArmsWeaponCarriesAReloadClipEndingInItsSignalAndEachBasicQueueCoversItsBots) {
    world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
    const auto* level = engine::FindObjectOfType<RescueLevelManager>();
    ASSERT_TRUE(level);
    ArsenalController& arsenal = *level->arsenalController;
    for (const auto* h : arsenal.GetComponentsInChildren<RescueWeaponHolder>(true)) {
        ASSERT_TRUE(h->runtimeAnimatorController) << h->gameObject().name;
        ASSERT_TRUE(h->bulletPivot) << h->gameObject().name;
        const engine::AnimationClip* reload = h->runtimeAnimatorController->ResolveClip("Reload");
        ASSERT_TRUE(reload) << h->gameObject().name;
        ASSERT_EQ(reload->events.size(), 1u) << h->gameObject().name;
        EXPECT_EQ(reload->events[0].functionName, "OnReloadCompleted");
        EXPECT_FLOAT_EQ(reload->events[0].time, reload->length) << h->gameObject().name;
    }
    // The officer's plus one for each bot of the kind in the pool (the most up at once).
    const std::vector<int32_t> bots = RescueScene::BotsPerKind();
    const std::map<int32_t, size_t> wanted = {{1, 1 + bots[0]}, {2, 1 + bots[1]}, {3, 1}, {4, 1}};
    for (const auto& [kind, count] : wanted) EXPECT_EQ(arsenal.basicArsenal[kind].size(), count) << "kind " << kind;
}

}  // namespace
