/*
 * Steps single bodies through a world and checks velocity and position after a known number of
 * physics steps. Forces and moves are requested between steps and take effect in the next one, so
 * a test sets them, steps, then reads the body.
 */
#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

World::Options OneStepPerFrame() {
    World::Options o;
    // Frame and fixed step are equally long, so Step(n) runs n physics steps and the expected
    // numbers can count them.
    o.frameSeconds = 0.02;
    o.fixedDeltaTime = 0.02f;
    return o;
}

TEST(Rigidbody, FallsUnderGravityOneFixedStepAtATime) {
    World world(OneStepPerFrame());
    auto& rb = world.CreateObject("Crate").AddComponent<Rigidbody>();
    world.Step(10);
    // Velocity first, then position: y = -g dt^2 (1 + 2 + ... + 10).
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.2f, 1e-4f);
    // The steps sum to 55 and dt squared is 0.0004, a fall of about 0.216. Moving before speeding
    // up would sum to 45 and fail.
    EXPECT_NEAR(rb.position().y, -9.81f * 0.0004f * 55.0f, 1e-4f);
}

TEST(Rigidbody, KinematicBodiesIgnoreGravityAndForcesAndMoveWhenTold) {
    World world(OneStepPerFrame());
    auto& rb = world.CreateObject("Door").AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    rb.AddForce({100, 0, 0}, ForceMode::Impulse);
    rb.AddExplosionForce(1000, {0, -1, 0}, 5);
    world.Step(3);
    EXPECT_EQ(rb.position(), Vector3::zero);
    rb.MovePosition({1, 2, 3});
    // The move is only a request until the next step carries it out.
    EXPECT_EQ(rb.position(), Vector3::zero);
    world.Step();
    EXPECT_EQ(rb.position(), Vector3(1, 2, 3));
}

// The push fades as 1 - distance / radius: half way, 100 x 0.5 x 0.02 / 2 = 0.5. A radius of 0
// turns the fading off, giving 1. Raising upwards lowers the centre for the direction alone, so
// the speed stays 0.5 along the diagonal.
TEST(Rigidbody, AnExplosionPushesAwayFromItsCentreFallingOffWithDistance) {
    struct Case {
        const char* name;
        Vector3 centre;
        float radius;
        float upwards;
        Vector3 velocity;  // after one step of 0.02 s, force 100, mass 2
    };
    const Case cases[] = {
        {"half way", {-1, 0, 0}, 2.0f, 0.0f, {0.5f, 0, 0}},
        {"at the edge", {-2, 0, 0}, 2.0f, 0.0f, {0, 0, 0}},
        {"beyond", {-3, 0, 0}, 2.0f, 0.0f, {0, 0, 0}},
        {"no radius: full force", {-30, 0, 0}, 0.0f, 0.0f, {1, 0, 0}},
        {"centre taken lower for the direction", {-1, 0, 0}, 2.0f, 1.0f,
         Vector3(1, 1, 0).normalized() * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one blast's velocity out of the next.
        World world(OneStepPerFrame());
        auto& rb = world.CreateObject("Body").AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetMass(2.0f);
        rb.AddExplosionForce(100.0f, c.centre, c.radius, c.upwards);
        world.Step();
        EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-5f);
        EXPECT_NEAR(rb.velocity().z, c.velocity.z, 1e-5f);
    }
}

TEST(Rigidbody, FrozenAxesDoNotMove) {
    World world(OneStepPerFrame());
    auto& rb = world.CreateObject("Puck").AddComponent<Rigidbody>();
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.SetVelocity({1, 5, 0});
    rb.SetAngularVelocity({0, 3, 0});
    world.Step(5);
    // Free along x, the body covers 1 x 0.02 x 5 = 0.1.
    EXPECT_NEAR(rb.position().x, 0.1f, 1e-5f);
    EXPECT_EQ(rb.position().y, 0.0f);
    EXPECT_EQ(rb.rotation(), Quaternion::identity);
}

}  // namespace
