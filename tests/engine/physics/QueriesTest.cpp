/*
 * Places colliders at known spots and checks rays, sphere sweeps and overlap queries against
 * distances, points and normals worked out by hand. Most tests build one world and run a table of
 * cases through it, so the cases share the colliders and any setting changed on the way. The trace
 * name of a case tells which row failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QuadCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"
#include "support/Near.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

// The size is left at its default, which the tests take as a unit cube: a box at z = 5 has its
// front face at 4.5. The collider is returned so that a test can compare it with a hit or change
// it.
BoxCollider& Box(World& world, const char* name, Vector3 position, int layer = 0) {
    auto& go = world.CreateObject(name);
    go.layer = layer;
    go.transform().SetPosition(position);
    return go.AddComponent<BoxCollider>();
}

// The nearest box is created between the other two, so an answer taken from creation order, first
// or last, would fail.
TEST(Raycast, HitsTheNearestColliderWithPointNormalDistanceAndTransform) {
    World world;
    Box(world, "Far", {0, 0, 15});
    auto& near = Box(world, "Near", {0, 0, 5});
    Box(world, "Middle", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(hit.transform(), &near.transform());
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_EQ(Physics::RaycastAll(Ray(Vector3::zero, Vector3::forward)).size(), 3u);
}

// A mask holds one bit per layer: 1 << 8 picks layer 8 alone and ~(1 << 8) picks all others. A at
// 5 hides B at 10, and B hides C at 100000, so the name that comes back shows which boxes were
// left out.
TEST(Raycast, LayerMasksTriggersAndDistanceChooseWhatCounts) {
    World world;
    auto& a = Box(world, "A", {0, 0, 5}, 8);
    auto& b = Box(world, "B", {0, 0, 10}, 9);
    Box(world, "C", {0, 0, 100000}, 0);
    struct Case {
        const char* name;
        int mask;
        float maxDistance;
        // UseGlobal follows queriesHitTriggers, while Ignore and Collide override it for the one
        // query.
        QueryTriggerInteraction triggers;
        bool aIsTrigger;
        bool queriesHitTriggers;
        const char* expected;  // null: no hit
    };
    const Case cases[] = {
        {"everything", Physics::AllLayers, Mathf::Infinity, QueryTriggerInteraction::UseGlobal, false, true, "A"},
        {"not layer 8", ~(1 << 8), Mathf::Infinity, QueryTriggerInteraction::UseGlobal, false, true, "B"},
        {"layer 0 only, far away", 1 << 0, Mathf::Infinity, QueryTriggerInteraction::UseGlobal, false, true, "C"},
        {"layer 0 only, within 100", 1 << 0, 100.0f, QueryTriggerInteraction::UseGlobal, false, true, nullptr},
        {"triggers by default", Physics::AllLayers, Mathf::Infinity, QueryTriggerInteraction::UseGlobal, true, true, "A"},
        {"triggers skipped", Physics::AllLayers, Mathf::Infinity, QueryTriggerInteraction::Ignore, true, true, "B"},
        {"triggers off globally", Physics::AllLayers, Mathf::Infinity, QueryTriggerInteraction::UseGlobal, true, false, "B"},
        {"triggers asked for", Physics::AllLayers, Mathf::Infinity, QueryTriggerInteraction::Collide, true, false, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings outlive a case, so every row writes them anew instead of inheriting those
        // of the row before.
        a.SetIsTrigger(c.aIsTrigger);
        Physics::SetQueriesHitTriggers(c.queriesHitTriggers);
        RaycastHit hit;
        bool got = Physics::Raycast(Vector3::zero, Vector3::forward, hit, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    }
    // The default mask leaves out "Ignore Raycast".
    a.SetIsTrigger(false);
    // A had to be made solid first: the last row left it a trigger with global trigger hits off,
    // which alone would have let the ray pass. With no mask given, layer 2 is now the sole reason
    // that B answers.
    a.gameObject().layer = 2;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &b);
}

// The ray starts at the centre of Around, which reaches 1.5 each way, and a box is not hit from
// inside. The disabled box at 4 and the inactive one at 6 are passed over too, leaving Target at
// 8.
TEST(Raycast, SkipsDisabledInactiveAndEnclosingColliders) {
    World world;
    auto& around = Box(world, "Around", {0, 0, 0});
    around.SetSize({3, 3, 3});
    auto& disabled = Box(world, "Disabled", {0, 0, 4});
    disabled.SetEnabled(false);
    Box(world, "Inactive", {0, 0, 6}).gameObject().SetActive(false);
    auto& hitMe = Box(world, "Target", {0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &hitMe);
}

// The shapes stand 20 apart along x, so with a reach of 10 each ray can meet its own shape and no
// other.
TEST(Raycast, MeetsEachShapeWhereItsSurfaceIs) {
    World world;
    struct Case {
        const char* name;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    auto& sphere = world.CreateObject("Sphere");
    sphere.AddComponent<SphereCollider>().SetRadius(1.0f);
    sphere.transform().SetPosition({0, 0, 0});

    // After the turn it spans 1 either way in y and 0.5 in x. The side ray at y = 0.9 would miss
    // an unturned box, which ends at 0.5; here it travels from x = 15 to 19.5, which is 4.5.
    auto& box = world.CreateObject("Box");  // 2 long, turned so its length runs along y
    box.AddComponent<BoxCollider>().SetSize({2, 1, 1});
    box.transform().SetPosition({20, 0, 0});
    box.transform().SetEulerAngles({0, 0, 90});

    // Half the height is 1.5, and taking off the radius 0.5 leaves the core end at 1. The ray down
    // from y = 5 therefore meets the cap at 1.5, after 3.5.
    auto& capsule = world.CreateObject("Capsule");  // core from y = -1 to 1, radius 0.5
    auto& cc = capsule.AddComponent<CapsuleCollider>();
    cc.SetHeight(3.0f);
    capsule.transform().SetPosition({40, 0, 0});

    // The y scale widens the sphere along z as well: its radius is 1.5, so the ray from z = -5
    // goes 3.5.
    auto& scaled = world.CreateObject("ScaledSphere");  // radius 0.5 x the largest scale 3
    scaled.AddComponent<SphereCollider>();
    scaled.transform().SetPosition({60, 0, 0});
    scaled.transform().SetLocalScale({1, 3, 1});

    const Case cases[] = {
        {"sphere", Ray({0, 0, -5}, Vector3::forward), 4.0f, {0, 0, -1}},
        {"turned box side", Ray({15, 0.9f, 0}, Vector3::right), 4.5f, {-1, 0, 0}},
        {"turned box end", Ray({20, 5, 0}, Vector3::down), 4.0f, {0, 1, 0}},
        {"capsule body", Ray({35, 0.5f, 0}, Vector3::right), 4.5f, {-1, 0, 0}},
        {"capsule cap", Ray({40, 5, 0}, Vector3::down), 3.5f, {0, 1, 0}},
        {"scaled sphere", Ray({60, 0, -5}, Vector3::forward), 3.5f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit, 10.0f));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    }
}

// Scaled by 2 and 4, the quad reaches from -1 to 1 in x and -2 to 2 in y, edges included. The
// coordinate runs from 0 to 1 across it: x = 0.5 gives 0.5 / 2 + 0.5 = 0.75, and y = 1 gives 1 / 4
// + 0.5 = 0.75.
TEST(Raycast, GivesTheTextureCoordinateOnAQuadAndMissesItsBack) {
    World world;
    auto& go = world.CreateObject("Screen");
    go.AddComponent<QuadCollider>();
    go.transform().SetPosition({0, 0, 5});
    go.transform().SetLocalScale({2, 4, 1});
    struct Case {
        Vector2 at;
        bool hits;
        Vector2 uv;
    };
    const Case cases[] = {
        {{0, 0}, true, {0.5f, 0.5f}},
        {{-1, -2}, true, {0, 0}},
        {{0.5f, 1}, true, {0.75f, 0.75f}},
        {{1, 2}, true, {1, 1}},
        {{1.1f, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        RaycastHit hit;
        bool got = Physics::Raycast(Vector3(c.at.x, c.at.y, 0), Vector3::forward, hit);
        ASSERT_EQ(got, c.hits);
        if (!got) continue;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        ExpectNear(hit.normal, {0, 0, -1});
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 10), Vector3::back, hit));
    // With back faces on, the same ray hits, and the normal is turned to face the ray's origin.
    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3::back, hit));
    ExpectNear(hit.normal, {0, 0, 1});
}

// The distance is how far the sphere's centre travels, while the point lies on the wall. Face on,
// the centre stops 0.5 before the face at z = -0.5, so it goes from -5 to -1, which is 4. At the
// edge, 0.5 squared less 0.4 squared is 0.3 squared, so it stops at -0.8 after 4.2.
TEST(SphereCast, StopsAtTheFirstTouchAndSkipsWhatItStartsIn) {
    World world;
    Box(world, "Wall", {0, 0, 0});
    struct Case {
        const char* name;
        Vector3 origin;
        float distance;
        Vector3 point;
    };
    const Case cases[] = {
        {"face on", {0, 0, -5}, 4.0f, {0, 0, -0.5f}},
        // Past the top face: the sphere meets the top front edge, 0.4 above it, when it is 0.3 in front.
        {"edge", {0, 0.9f, -5}, 4.2f, {0, 0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.5f, Vector3::forward, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.point, c.point, 1e-3f);
    }
    RaycastHit hit;
    // At height 1.1 the sphere's underside is at 0.6, clear of the top face at 0.5.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 1.1f, -5), 0.5f, Vector3::forward, hit));
    // From z = -0.8 the face is 0.3 away, less than the radius, so the sweep starts in the wall
    // and skips it.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, -0.8f), 0.5f, Vector3::forward, hit));
    // An aim that sits on the origin gives no direction: nothing is hit, even with the wall in reach.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, -1.2f), 0.5f, Vector3::zero, hit, 10.0f));
}

// A's near face is at x = 0.9 and B's at -0.9, within a radius of 1 but not of 0.8; Far begins at
// 2.5. Comparing whole vectors also pins the order, A before B.
TEST(OverlapSphere, FindsTouchingCollidersOnTheMaskInEnableOrder) {
    World world;
    auto& a = Box(world, "A", {1.4f, 0, 0});
    auto& b = Box(world, "B", {-1.4f, 0, 0}, 8);
    Box(world, "Far", {3, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1.0f), (std::vector<Collider*>{&a, &b}));
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1.0f, 1 << 8), (std::vector<Collider*>{&b}));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, 0.8f).empty());
}

}  // namespace
