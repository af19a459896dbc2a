/*
 * Moves an object along x and checks which of its positions the trail keeps. A point is recorded
 * on a step if it lies far enough from the last one, and is dropped once it is older than the
 * trail's time.
 */
#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

TEST(TrailRenderer, RecordsTheWayTheObjectWentAndDropsPointsOlderThanItsTime) {
    World::Options o;
    // At 0.1 s a frame, x = 1 is recorded at 0.3 s and is 0.3 s old at the last step, so it stays;
    // x = 0 is 0.5 s old and goes.
    o.frameSeconds = 0.1;
    World world(o);
    auto& go = world.CreateObject("Bike");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
    for (float x : {0.0f, 0.2f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        go.transform().SetPosition({x, 0, 0});
        world.Step();
    }
    // 0.2 was too close to 0 to count; of the rest only the last 0.35 s remain.
    ASSERT_EQ(trail.positionCount(), 4);
    EXPECT_EQ(trail.GetPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(trail.GetPosition(3), Vector3(4, 0, 0));
    trail.emitting = false;
    // Without new points the old ones still age: 0.5 s outlasts the 0.35 s limit.
    world.Step(5);
    EXPECT_EQ(trail.positionCount(), 0);
    trail.emitting = true;
    world.Step();
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
