/*
 * Checks paths turned into vertices: reading points, directions and times by distance, mapping
 * distances past either end, closing a ring, and rebuilding after an anchor moves. The first tests
 * build vertex paths straight from anchors and need no world, while the last goes through a
 * component on a placed object, where a moved anchor shows in the path only after an explicit
 * rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/paths/VertexPath.h"
#include "engine/testing/World.h"
#include "support/Near.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

// A straight road 10 long along +x.
VertexPath Road() { return VertexPath(BezierPath({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), 0.5f); }

TEST(VertexPath, AStraightPathIsMeasuredAndWalkedByDistance) {
    VertexPath road = Road();
    EXPECT_NEAR(road.length(), 10.0f, 1e-3f);
    ExpectNear(road.GetPointAtDistance(2.5f), {2.5f, 0, 0});
    ExpectNear(road.GetPointAtTime(0.75f), {7.5f, 0, 0});
    ExpectNear(road.GetDirectionAtDistance(3), {1, 0, 0});
    EXPECT_EQ(road.GetRotationAtDistance(3), Quaternion::LookRotation(Vector3::right));
    // The nearest point is the projection onto the road, here x = 4. The next two queries lie
    // beyond the ends and are held at time 1 and at the start point.
    EXPECT_NEAR(road.GetClosestDistanceAlongPath({4, 3, 1}), 4.0f, 1e-3f);
    EXPECT_NEAR(road.GetClosestTimeOnPath({20, 0, 0}), 1.0f, 1e-5f);
    ExpectNear(road.GetClosestPointOnPath({-3, 1, 0}), {0, 0, 0});
    // Every anchor is a vertex, and the vertices are no more than the spacing apart.
    for (int i = 1; i < road.NumPoints(); ++i)
        EXPECT_LE(Vector3::Distance(road.GetPoint(i - 1), road.GetPoint(i)), 0.5f + 0.06f);
}

TEST(VertexPath, EndRulesReadDistancesPastEitherEnd) {
    VertexPath road = Road();
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float x;
    };
    // Loop wraps by the length of 10, so -12 gives 8 and exactly 10 gives 0. Reverse runs back and
    // forth with a period of 20: 12 gives 20 - 12 = 8, and 23 gives 23 - 20 = 3.
    const Case cases[] = {
        {12, EndOfPathInstruction::Stop, 10},   {-2, EndOfPathInstruction::Stop, 0},
        {12, EndOfPathInstruction::Loop, 2},    {-2, EndOfPathInstruction::Loop, 8},
        {-12, EndOfPathInstruction::Loop, 8},   {10, EndOfPathInstruction::Loop, 0},
        {12, EndOfPathInstruction::Reverse, 8}, {-2, EndOfPathInstruction::Reverse, 2},
        {23, EndOfPathInstruction::Reverse, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " rule " + std::to_string(static_cast<int>(c.end)));
        EXPECT_NEAR(road.GetPointAtDistance(c.distance, c.end).x, c.x, 1e-3f);
        EXPECT_NEAR(road.GetTimeAtDistance(c.distance, c.end), c.x / 10.0f, 1e-4f);
    }
}

TEST(VertexPath, AClosedPathReturnsToItsStartAndLoopsSmoothly) {
    // A square of anchors; the automatic controls round it off.
    VertexPath ring(BezierPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true), 0.1f);
    ExpectNear(ring.GetPoint(ring.NumPoints() - 1), ring.GetPoint(0));
    ExpectNear(ring.GetPointAtDistance(ring.length()), ring.GetPointAtDistance(0));
    // Through the corners, bulging out: longer than the square, shorter than the circle round it.
    EXPECT_GT(ring.length(), 16.0f);
    // The circle through the corners has half the diagonal, 2 * sqrt(2), as its radius, so its
    // length is about 17.8 and the ring must fall between 16 and that.
    EXPECT_LT(ring.length(), 2 * 3.14159f * 2 * std::sqrt(2.0f));
}

TEST(PathCreator, MovingAnAnchorAndRebuildingChangesThePathInItsObjectsSpace) {
    World world;
    auto& go = world.CreateObject("Route");
    go.transform().SetPosition({0, 0, 100});
    auto& creator = go.AddComponent<PathCreator>();
    creator.vertexSpacing = 0.5f;
    creator.SetBezierPath(BezierPath({{0, 0, 0}, {10, 0, 0}}));
    int updates = 0;
    creator.pathUpdated.push_back([&] { ++updates; });
    ExpectNear(creator.path().GetPointAtDistance(4), {4, 0, 100});
    // Points run anchor, control, control, anchor, so index 3 is the second anchor. It is given in
    // the object's local space, without the offset of 100 in z.
    creator.bezierPath().MovePoint(3, {20, 0, 0});
    EXPECT_NEAR(creator.path().length(), 10.0f, 1e-3f);  // not rebuilt yet
    creator.TriggerPathUpdate();
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(creator.path().length(), 20.0f, 1e-3f);
    // Stop is named because under Loop the far end reads as the start.
    ExpectNear(creator.path().GetPointAtTime(1.0f, EndOfPathInstruction::Stop), {20, 0, 100});
    // A control point stays under the anchors' control in Automatic mode.
    Vector3 control = creator.bezierPath().GetPoint(1);
    creator.bezierPath().MovePoint(1, {5, 5, 5});
    EXPECT_EQ(creator.bezierPath().GetPoint(1), control);
}

}  // namespace
