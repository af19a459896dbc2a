// The officer's arms in the shipped rescue scene, at point 1 (a point with cover): the rise before
// the first shot, single-shot and rapid-fire cadence, the reload and its end signal, the move between
// points, the arsenal's holders and the bullets' hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescuePlayer.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace rescue_arms_test {
namespace {

using namespace Rescue;

class RescueArmsTest : public ::testing::Test {
protected:
    ~RescueArmsTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
    RescueLevelManager* level = nullptr;

    // The level started with weapon `id` and the officer carried to point 1.
    ArmHandler& AtPointOne(int32_t id) {
        world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
        level = engine::FindObjectOfType<RescueLevelManager>();
        WeaponData w;
        w.weaponID = id;
        level->SetPreLevelData(w);
        level->LevelStart();
        world.StepSeconds(6.5);
        return *level->arms;
    }
    RescueWeaponHolder& Gun() const { return *level->arms->activeWeapon; }
};

TEST_F(RescueArmsTest, InCoverTheFirstRequestOnlyRisesAndShotsFollowAfterTheRise) {
    ArmHandler& arms = AtPointOne(1);
    ASSERT_TRUE(arms.activeWeapon);
    EXPECT_STREQ(arms.ArmsState(), "ready") << "the equip at a cover point leaves the flags standing and ready";
    arms.TakeCoverForced();
    world.StepSeconds(0.5);
    EXPECT_STREQ(arms.ArmsState(), "cover");
    const int32_t ammo = Gun().GetAmmo();
    arms.WeaponFire();
    EXPECT_STREQ(arms.ArmsState(), "rising");
    EXPECT_EQ(Gun().GetAmmo(), ammo);
    world.StepSeconds(0.2);
    arms.WeaponFire();
    EXPECT_EQ(Gun().GetAmmo(), ammo) << "still rising";
    world.StepSeconds(0.1);
    EXPECT_STREQ(arms.ArmsState(), "ready");
    arms.WeaponFire();
    EXPECT_EQ(Gun().GetAmmo(), ammo - 1);
}

}  // namespace
}  // namespace rescue_arms_test
