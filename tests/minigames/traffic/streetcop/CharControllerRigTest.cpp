/*
 * Checks how the officer's character prepares the aim rig of its skin and lets go of it again.
 * ReAssignRigValues raises the weights and adds the drag object as the aim's source, without
 * adding it twice; OnArrest then drops the rig's weight to 0. The skin is built by hand, and its
 * parts must be in place before the first call.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "persistence/DataModel.h"
#include "support/ProcessReset.h"

namespace {

TEST(CharControllerRigTest, TheAimRigOfTheChosenSkinIsPointedAtTheVerticalAimOnceAndSwitchedOffByTheChase) {
    engine::testing::World world;
    // Saved state outlives the world, so it is cleared here and again at the end to keep tests
    // independent.
    zelta::testsupport::ForgetSavedState();
    auto& officer = world.CreateObject("Officer");
    auto& character = officer.AddComponent<CopPatrol::CharController>();
    auto& skin = officer.CreateChild("Skin");
    character.policeAnimators.emplace_back(skin.AddComponent<engine::Animator>());
    auto& rigObj = skin.CreateChild("Rig");
    auto& rig = rigObj.AddComponent<engine::Rig>();
    rig.SetWeight(0.0f);
    auto& aim = rigObj.CreateChild("Aim").AddComponent<engine::MultiAimConstraint>();
    auto& ik = rigObj.CreateChild("Arm").AddComponent<engine::TwoBoneIKConstraint>();
    // Starts away from 1, so the checks below can't pass on untouched values.
    ik.SetWeight(0.2f);
    ik.data().hintWeight = 0.0f;
    skin.AddComponent<engine::RigBuilder>().layers.push_back({rig, true});
    character.verticalDragObject = officer.CreateChild("AimV").transform();

    character.ReAssignRigValues();
    EXPECT_EQ(rig.weight(), 1.0f);
    EXPECT_EQ(ik.weight(), 1.0f);
    EXPECT_EQ(ik.data().hintWeight, 1.0f);
    ASSERT_EQ(aim.data().sourceObjects.Count(), 1);
    EXPECT_EQ(aim.data().sourceObjects.GetTransform(0), character.verticalDragObject.Get());
    // Once set it is kept: a second call adds no source.
    character.ReAssignRigValues();
    EXPECT_EQ(aim.data().sourceObjects.Count(), 1);
    character.OnArrest();
    EXPECT_EQ(rig.weight(), 0.0f);
    zelta::testsupport::ForgetSavedState();
}

}  // namespace
