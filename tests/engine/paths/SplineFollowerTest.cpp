/*
 * Drives a follower along a straight path 10 units long and checks its position, completed
 * fraction and end callback after a set number of frames. A shared setup struct wires path, speed
 * and callback, so one frame of 0.1 s at speed 4 moves the car 0.4 units.
 */
#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/paths/SplineFollower.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

struct Chase {
    World world{[] {
        World::Options o;
        o.frameSeconds = 0.1;
        return o;
    }()};
    PathCreator& creator = world.CreateObject("Route").AddComponent<PathCreator>();
    SplineFollower& car = world.CreateObject("Car").AddComponent<SplineFollower>();
    int ends = 0;

    Chase() {
        creator.SetBezierPath(BezierPath({{0, 0, 0}, {0, 0, 10}}));
        car.pathCreator = creator;
        car.speed = 4.0f;
        car.onReachedEnd = [this] { ++ends; };
    }
    float Z() const { return car.transform().position().z; }
};

TEST(SplineFollower, MovesItsSpeedInUnitsPerSecondOfFrameTimeAndStopsAtTheEnd) {
    Chase c;
    c.world.Step(6);  // Start runs with the first Update; 6 frames of 0.1 s
    EXPECT_NEAR(c.Z(), 2.4f, 1e-3f);
    EXPECT_NEAR(c.car.CompletionFraction(), 0.24f, 1e-4f);
    Time::SetTimeScale(0.5f);
    // At half time scale a frame moves 0.2 units, so five add 1.0 to 2.4.
    c.world.Step(5);
    EXPECT_NEAR(c.Z(), 3.4f, 1e-3f);
    Time::SetTimeScale(1.0f);
    // Thirty frames would cover 12 units with only 6.6 left, so the car is held at 10 and the
    // callback counts once.
    c.world.Step(30);
    EXPECT_NEAR(c.Z(), 10.0f, 1e-3f);
    EXPECT_FALSE(c.car.follow);
    EXPECT_EQ(c.ends, 1);
    EXPECT_NEAR(c.car.CompletionFraction(), 1.0f, 1e-5f);
}

TEST(SplineFollower, FollowingCanBeSwitchedOffAndRestarted) {
    Chase c;
    c.world.Step(5);
    c.car.StopFollowing();
    c.world.Step(5);
    EXPECT_NEAR(c.Z(), 2.0f, 1e-3f);
    c.car.Restart();
    EXPECT_NEAR(c.Z(), 0.0f, 1e-3f);
    c.world.Step(1);
    EXPECT_NEAR(c.Z(), 0.4f, 1e-3f);
    c.car.endOfPathInstruction = EndOfPathInstruction::Loop;
    // 25 frames add 10 units: 0.4 + 10 = 10.4 wraps to 0.4, and a wrap does not count as reaching
    // the end.
    c.world.Step(25);
    EXPECT_NEAR(c.Z(), 0.4f, 1e-3f);
    EXPECT_TRUE(c.car.follow);
    EXPECT_EQ(c.ends, 0);
}

}  // namespace
