/*
 * Switches a small character between animated and ragdoll mode and checks arm weight, body flags
 * and velocities. Each test builds its own Officer, changes it through RagdollController and steps
 * the world to let the physics act. Expected velocities are worked out as force times falloff
 * times the 0.02 s step, where falloff is 1 minus distance over radius.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/tolvi/RagdollController.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using TolviHelper::RagdollController;

namespace {

// An officer with an arm IK constraint and two bone bodies, animated (kinematic) to begin with.
struct Officer {
    // Declared first because members are initialised in order and all the references below come
    // from this world. Frame and physics steps are both 0.02 s, so an impulse can be computed for
    // one step.
    World world{[] {
        World::Options o;
        o.frameSeconds = 0.02;
        o.fixedDeltaTime = 0.02f;
        return o;
    }()};
    GameObject& root = world.CreateObject("Officer");
    RagdollController& ragdoll = root.AddComponent<RagdollController>();
    TwoBoneIKConstraint& arm = root.CreateChild("Rig").AddComponent<TwoBoneIKConstraint>();
    GameObject& hips = root.CreateChild("Hips");
    Rigidbody& hipsBody = hips.AddComponent<Rigidbody>();
    Rigidbody& spineBody = hips.CreateChild("Spine").AddComponent<Rigidbody>();

    Officer() {
        for (Rigidbody* b : {&hipsBody, &spineBody}) {
            b->SetIsKinematic(true);
            b->SetUseGravity(false);
        }
        spineBody.transform().SetLocalPosition({0, 1, 0});
    }
    // Not the opposite of Animated: a character switched only in part satisfies neither, so a
    // half-done change fails whichever of the two is expected.
    bool Ragdolled() const {
        return arm.weight() == 0.0f && !hipsBody.isKinematic() && hipsBody.useGravity() && !spineBody.isKinematic();
    }
    bool Animated() const { return arm.weight() == 1.0f && hipsBody.isKinematic() && !hipsBody.useGravity() && spineBody.isKinematic(); }
};

TEST(RagdollController, SwitchingToRagdollThrowsTheBodiesAndBackFreezesThem) {
    Officer o;
    o.ragdoll.ChangeRagdoll(true);  // before any reset: the parts are gathered now
    EXPECT_TRUE(o.Ragdolled());
    o.world.Step();
    // Centre 1 below and 1 behind: distance sqrt(2) of radius 2, pushing up and forward.
    const float push = 1000.0f * (1.0f - std::sqrt(2.0f) / 2.0f) * 0.02f / std::sqrt(2.0f);
    // The push comes to about 4.142 on each axis: 1000 * 0.2929 * 0.02 / 1.4142. On y one step of
    // gravity takes off 0.196.
    EXPECT_NEAR(o.hipsBody.velocity().z, push, 1e-3f);
    EXPECT_NEAR(o.hipsBody.velocity().y, push - 9.81f * 0.02f, 1e-3f);
    o.ragdoll.ChangeRagdoll(false);
    EXPECT_TRUE(o.Animated());
    EXPECT_EQ(o.hipsBody.velocity(), Vector3::zero);
    Vector3 held = o.hips.transform().position();
    o.world.Step(5);
    EXPECT_EQ(o.hips.transform().position(), held);
}

TEST(RagdollController, TheDirectionalFormCentresTheExplosionOnEachBodyPlusTheDirection) {
    Officer o;
    o.ragdoll.ChangeRagdoll(true, 100.0f, Vector3(0, 0, 1));
    o.world.Step();
    // The centre lies 1 in front of the body, half of radius 2, so half the force acts and drives
    // it backwards at 1.
    EXPECT_NEAR(o.spineBody.velocity().z, -100.0f * 0.5f * 0.02f, 1e-4f);
}

TEST(RagdollController, OnAnInactiveCharacterOnlyTheFormWithAForceActs) {
    Officer o;
    // Gathers the parts while the character is still active, before it is switched off.
    o.ragdoll.ResetRagdoll();
    o.root.SetActive(false);
    o.ragdoll.ChangeRagdoll(true);
    EXPECT_TRUE(o.Animated());
    o.ragdoll.ChangeRagdoll(true, 1000.0f);
    EXPECT_TRUE(o.Ragdolled());
}

TEST(RagdollController, AResetRecordsThePoseAndReturnsToTheStartModeOnlyWhenActive) {
    Officer o;
    o.ragdoll.startRagdoll = true;
    o.ragdoll.ResetRagdoll();
    EXPECT_TRUE(o.Ragdolled());
    ASSERT_EQ(o.ragdoll.transforms.size(), 4u);  // the officer's own first
    EXPECT_EQ(o.ragdoll.transforms[0].Get(), &o.root.transform());
    // Index 3 is the spine: the order is officer, Rig, Hips, Spine. The stored position is the
    // local one.
    EXPECT_EQ(o.ragdoll.transformDatas[3].position, Vector3(0, 1, 0));

    // Back to animated, so that a switch made by the next reset would show.
    o.ragdoll.ChangeRagdoll(false);
    o.spineBody.transform().SetLocalPosition({0, 2, 0});
    o.root.SetActive(false);
    o.ragdoll.ResetRagdoll();
    EXPECT_TRUE(o.Animated());  // not switched while inactive
    EXPECT_EQ(o.ragdoll.transformDatas[3].position, Vector3(0, 2, 0));
}

TEST(RagdollController, ForcingTheBodiesPushesFromAboveTheGround) {
    Officer o;
    o.ragdoll.ChangeRagdoll(true, 0.0f);
    o.spineBody.SetUseGravity(false);
    // One unit along z at height 1; the expected speed of 5 fits a centre at (0, 1, 0) with radius
    // 2.
    o.spineBody.transform().SetPosition({0, 1, 1});
    o.ragdoll.ForceRigidBodies();
    o.world.Step();
    EXPECT_NEAR(o.spineBody.velocity().z, 500.0f * 0.5f * 0.02f, 1e-4f);
}

}  // namespace
