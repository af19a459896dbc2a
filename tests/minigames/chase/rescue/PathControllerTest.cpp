// The rescue rail: the waves of each point, the moves and their end points, the win past the last
// point, a replay's full waves, the cover of the point reached, and the editor's pack and unpack.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/PathController.h"
#include "minigames/chase/rescue/PathPointHolder.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescueTestRig.h"

namespace rescue_test {
namespace {

// The tests share one shape: a world, a rig built on the four points, a level start, then acts
// with stepped time between them, since waits and moves progress only as the world steps. The two
// editor tests at the end build their path objects by hand instead.
class PathControllerTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the process state is reset
    // while the world still exists.
    ~PathControllerTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;

    // Four points; point 2 has cover.
    static std::vector<PointRow> FourPoints() {
        // Each leg is 10 units long and the path turns at points 1 and 2, so a position on the
        // wrong leg or axis shows up in the position checks.
        return {{{0, 0, 0}}, {{0, 0, 10}}, {{10, 0, 10}, true}, {{10, 0, 20}}};
    }
    // Point 1: two starting bots and one waiting; point 2: three starting; point 3: one.
    static LevelData Example() {
        // The leading 0 is the level number. The seven bots add up to 3 at point 1, 3 at point 2
        // and 1 at point 3, the numbers the tests below count down.
        return {0, {Bot(1), Bot(1), Bot(1, true), Bot(2), Bot(2), Bot(2), Bot(3)}};
    }
    // A positive value is read as a win, so in the timeline it has to stay at zero or below until
    // the last row.
    static bool Won(const RescueLevelManager& level) { return level.Ended() > 0; }
};

// Positions come out of float arithmetic, so each axis is compared within 0.001. The checks don't
// stop the test, so one wrong position reports all its wrong axes together with its label.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The current point runs one ahead of the place reached: it is 1 while the officer stands at point
// 0, 2 at point 1, and 4 at point 3, one past the last index.
TEST_F(PathControllerTest, TheFourPointExampleRunsItsWavesMovesAndWinsAsTheTimelineSays) {
    RescueRig r(world, FourPoints(), {6});
    PathController& path = *r.path;
    path.OnLevelStart(Example());
    world.Step();

    // The rows build on each other: every row starts from the state the one before it left, so
    // none can be moved or dropped alone. The bots up are those standing now, not all that have
    // spawned so far.
    struct Step {
        std::string what;
        std::function<void()> act;
        double seconds;  // stepped after the act
        size_t up;
        int32_t currentPoint;
        bool moving;
        bool won;
    };
    // At point 1 the bots up go 2, 2, 1, 0: the first fall leaves one and brings the waiting one,
    // and the next two find the queue empty. The third fall is read 0.4 s in, still under way, and
    // the next row's 1.2 s makes 1.6 s in all, enough for the wait and the move.
    const std::vector<Step> timeline = {
        {"the level start spawns point 1's two starting bots", [] {}, 0.0, 2, 1, false, false},
        {"the walk to point 1", [&] { path.MoveToNextPointOnStart(); }, 1.6, 2, 2, false, false},
        {"the first fall brings the waiting bot", [&] { r.KillFirstUp(); }, 0.1, 2, 2, false, false},
        {"the second fall brings nobody", [&] { r.KillFirstUp(); }, 0.1, 1, 2, false, false},
        {"the third fall starts the move to point 2, after its wait", [&] { r.KillFirstUp(); }, 0.4, 0, 2, true, false},
        {"arriving at point 2 spawns its three bots", [] {}, 1.2, 3, 3, false, false},
        {"two falls at point 2", [&] { r.KillFirstUp(); r.KillFirstUp(); }, 0.1, 1, 3, false, false},
        {"the third starts the move to point 3", [&] { r.KillFirstUp(); }, 1.6, 1, 4, false, false},
        {"the last bot of the last point wins at once", [&] { r.KillFirstUp(); }, 0.0, 0, 4, false, true},
    };
    for (const Step& s : timeline) {
        s.act();
        // Rows of zero seconds are checked without a step. In the last row this proves that the
        // win comes within the call that reports the fall, not a frame later.
        if (s.seconds > 0.0) world.StepSeconds(s.seconds);
        EXPECT_EQ(r.Up().size(), s.up) << s.what;
        EXPECT_EQ(path.CurrentPoint(), s.currentPoint) << s.what;
        EXPECT_EQ(path.IsMoving(), s.moving) << s.what;
        EXPECT_EQ(Won(*r.level), s.won) << s.what;
    }
}

// Two objects take turns on the rail: the body walks to point 1, then the rig is carried along the
// later points. Their end points are worked out differently, hence the separate checks.
TEST_F(PathControllerTest, TheWalkStopsOneUnitShortOfPointOneAndTheRigRides2Point8AboveLaterPoints) {
    RescueRig r(world, FourPoints(), {6});
    PathController& path = *r.path;
    path.OnLevelStart(Example());
    ExpectNear(r.skin->position(), {0, 0, 0}, "the body starts at point 0");
    // Point 1 plus the way from point 0, 2.8 up.
    ExpectNear(r.rig->position(), {0, 2.8f, 11}, "the rig waits past point 1");
    EXPECT_TRUE(r.skin->gameObject().activeSelf());
    EXPECT_FALSE(r.rig->gameObject().activeSelf());
    // This is the length of the move alone, without the wait before it. That is why the walk below
    // is given 1.6 s in total rather than 1.
    EXPECT_FLOAT_EQ(path.FirstPointDuration(), 1.0f);

    path.MoveToNextPointOnStart();
    world.StepSeconds(0.4);
    ExpectNear(r.skin->position(), {0, 0, 0}, "nothing moves during the wait");
    world.StepSeconds(1.2);
    // The way from point 0 to point 1 is +z, so the stop is 10 - 1 = 9, while the rig waits on the
    // other side at 10 + 1 = 11.
    ExpectNear(r.skin->position(), {0, 0, 9}, "one unit short of point 1, on the side it comes from");

    // After this call the moves carry the rig instead of the body. Without it, the next move would
    // have no visible rig to bring to point 2.
    path.ChangePlayerTargetTransform(true);
    EXPECT_FALSE(r.skin->gameObject().activeSelf());
    EXPECT_TRUE(r.rig->gameObject().activeSelf());
    // The third call takes the waiting bot that the first fall brought. No time is stepped between
    // the falls, so that bot has to come up without a delay.
    for (int i = 0; i < 3; ++i) r.KillFirstUp();
    world.StepSeconds(1.6);
    ExpectNear(r.rig->position(), {10, 2.8f, 10}, "point 2 plus the rig's height");
    ExpectNear(r.skin->position(), {0, 0, 9}, "the body stays where it stopped");
}

// Leaving a point takes two things: enough falls and an empty queue. This test reaches the count
// while the queue is still full to tell the two apart.
TEST_F(PathControllerTest, AQueueNotEmptyBlocksTheMoveEvenAtTheCount) {
    RescueRig r(world, FourPoints(), {6});
    PathController& path = *r.path;
    // Point 1 has one starting bot and point 2 only a waiting one: point 2's count is 1.
    path.OnLevelStart({0, {Bot(1), Bot(2, true), Bot(3)}});
    path.MoveToNextPointOnStart();
    world.StepSeconds(1.6);
    r.KillFirstUp();
    world.StepSeconds(1.6);
    // The single fall at point 1 has carried the rail to point 2. Nobody starts there, so no fall
    // can come from a bot, and the test has to report one itself.
    ASSERT_EQ(path.CurrentPoint(), 3);
    EXPECT_TRUE(r.Up().empty());
    // A stray fall reaches point 2's count, but its queue still holds a bot: that bot comes instead.
    path.BotDeath();
    world.StepSeconds(1.6);
    EXPECT_EQ(path.CurrentPoint(), 3);
    EXPECT_FALSE(path.IsMoving());
    ASSERT_EQ(r.Up().size(), 1u);
    // This is the second fall reported against a count of 1, so the move must not depend on the
    // two numbers being equal. The queue is now empty and the move begins in the same call.
    r.KillFirstUp();
    EXPECT_TRUE(path.IsMoving());
}

// The first run is stopped halfway on purpose, with its lists partly used up, so that the second
// start has something to restore.
TEST_F(PathControllerTest, AReplayStartsAtPointZeroWithFullWaves) {
    RescueRig r(world, FourPoints(), {6});
    PathController& path = *r.path;
    path.OnLevelStart(Example());
    path.MoveToNextPointOnStart();
    world.StepSeconds(1.6);
    r.KillFirstUp();
    r.KillFirstUp();
    // The first fall took the waiting bot out of the list. If it were still there, the check for a
    // refilled list further down would prove nothing.
    ASSERT_TRUE(r.Point(1).waitingBots.empty());
    // Lost: the pool takes every bot back; the level starts again.
    r.level->LevelCompleted(false);
    path.OnLevelStart(Example());
    world.Step();
    EXPECT_EQ(path.CurrentPoint(), 1);
    ExpectNear(r.skin->position(), {0, 0, 0}, "back at point 0");
    // The expected content of one point after the second start. The total is the starting bots
    // plus the waiting ones, 2 + 1 = 3 at point 1.
    struct Wave {
        int32_t point;
        size_t starting, waiting;
        int32_t total;
    };
    // Bots added on top of the first run's lists, instead of replacing them, would give larger
    // numbers here. Point 0 is checked too and has to stay empty.
    for (const Wave w : {Wave{0, 0, 0, 0}, Wave{1, 2, 1, 3}, Wave{2, 3, 0, 3}, Wave{3, 1, 0, 1}}) {
        EXPECT_EQ(r.Point(w.point).startingBots.size(), w.starting) << "point " << w.point;
        EXPECT_EQ(r.Point(w.point).waitingBots.size(), w.waiting) << "point " << w.point;
        EXPECT_EQ(r.Point(w.point).TotalBotCount, w.total) << "point " << w.point;
    }
    // Just point 1's two starting bots stand: nobody left over from the lost run, and nobody from
    // a later point.
    EXPECT_EQ(r.Up().size(), 2u);
}

TEST_F(PathControllerTest, TheCoverIsThatOfThePointLastReached) {
    RescueRig r(world, FourPoints(), {6});
    PathController& path = *r.path;
    path.OnLevelStart(Example());
    path.MoveToNextPointOnStart();
    world.StepSeconds(1.6);
    EXPECT_FALSE(path.HasPointCover()) << "point 1";
    for (int i = 0; i < 3; ++i) r.KillFirstUp();
    // Half of the 1.6 s that a wait and a move are given. The cover changes on arrival, not on
    // departure, so the answer is still point 1's.
    world.StepSeconds(0.8);
    EXPECT_FALSE(path.HasPointCover()) << "still at point 1 while moving";
    world.StepSeconds(0.8);
    EXPECT_TRUE(path.HasPointCover()) << "point 2";
}

TEST_F(PathControllerTest, BadLevelDataIsLoggedAndSkippedAndPointZerosBotsNeverCome) {
    RescueRig r(world, FourPoints(), {6});
    // The level number finds no path, so the start ends with a log line and its bot is not
    // spawned, although point 1 exists in the rig.
    r.path->OnLevelStart({3, {Bot(1)}});
    EXPECT_TRUE(world.logs().Contains("PathController: level 3 has no path."));
    EXPECT_TRUE(r.Up().empty());
    // One good bot among three odd entries: 7 lies beyond the last index 3, the null has to be
    // passed over, and 0 is a real index whose wave isn't spawned because spawning begins with
    // point 1. The bad entries must not stop the good one.
    r.path->OnLevelStart({0, {Bot(1), Bot(7), nullptr, Bot(0)}});
    EXPECT_TRUE(world.logs().Contains("PathController: a bot of point 7 is off the path."));
    EXPECT_EQ(r.Up().size(), 1u) << "point 0's bot is listed but never spawned";
    EXPECT_EQ(r.Point(0).startingBots.size(), 1u);
}

// Packing moves the points' data from child objects into holders on the parent, and unpacking
// turns them back into children. The test goes both ways and compares order, positions and counts.
TEST_F(PathControllerTest, PackingFivePointsAndUnpackingThemAgain) {
    engine::GameObject& parent = world.CreateObject("Path_1");
    // The controller sits on an object of its own and isn't told the parent. Packing has to find
    // it from the listed points, as the check of the parent below shows.
    PathController& path = world.CreateObject("Controller").AddComponent<PathController>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& child = parent.CreateChild("Point");
        child.transform().SetPosition({static_cast<float>(i), 0, 5.0f * i});
        // The yaws run from -90 to -50. They are stored as 0..360, so the first becomes -90 + 360
        // = 270 and the last 310.
        child.transform().SetEulerAngles({0, -90.0f + 10.0f * i, 0});
        path.currentPathPoints.emplace_back(&child.AddComponent<PathPointHolder>());
    }
    path.SaveAndPackPathPoints();
    // The counts are read after a step, so the test doesn't ask that the children be gone within
    // the packing call itself.
    world.Step();
    EXPECT_TRUE(path.isPacked);
    EXPECT_EQ(path.currentPathParent.Get(), &parent);
    EXPECT_EQ(parent.childCount(), 0u);
    const auto packed = parent.GetComponents<PathPointHolder>();
    ASSERT_EQ(packed.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The holders' order on the parent is the path's order, and the ids count from 0 along it.
        EXPECT_EQ(packed[i]->data.pointID, i);
        ExpectNear(packed[i]->data.pointPosition, {static_cast<float>(i), 0, 5.0f * i}, "packed position");
        EXPECT_NEAR(packed[i]->data.lookRotation.y, 270.0f + 10.0f * i, 1e-2f) << "each angle in 0..360";
    }

    path.UnPackPathHolders();
    world.Step();
    EXPECT_FALSE(path.isPacked);
    EXPECT_TRUE(parent.GetComponents<PathPointHolder>().empty());
    ASSERT_EQ(parent.childCount(), 5u);
    ASSERT_EQ(path.currentPathPoints.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const engine::GameObject* child = parent.GetChild(i);
        // The names count from 1 while the ids count from 0, so the child at index 0 is "Path
        // Holder 1".
        EXPECT_EQ(child->name, "Path Holder " + std::to_string(i + 1));
        ExpectNear(child->transform().position(), {static_cast<float>(i), 0, 5.0f * i}, child->name);
        // The list has to point at the new children's holders, because the ones it held before
        // packing went away with their objects.
        EXPECT_EQ(path.currentPathPoints[i].Get(), child->GetComponent<PathPointHolder>());
    }
    // Unpacking a path that carries no holder changes nothing.
    path.UnPackPathHolders();
    EXPECT_EQ(parent.childCount(), 5u);
}

TEST_F(PathControllerTest, TheEditorAddsAndRemovesPointsOnAnUnpackedPathAndCopiesPointEvents) {
    engine::GameObject& parent = world.CreateObject("Path_2");
    PathController& path = world.CreateObject("Controller").AddComponent<PathController>();
    for (int i = 0; i < 2; ++i) {
        // Holders placed directly on the parent are what a packed path looks like, so this path
        // starts out packed without a call to pack it.
        auto& holder = parent.AddComponent<PathPointHolder>();
        holder.data.pointID = i;
        holder.data.pointPosition = {0, 0, 10.0f * i};
    }
    path.currentPathParent = &parent;
    // The points are read from the parent, so it has to be set first.
    path.TakePoints();
    ASSERT_EQ(path.currentPathPoints.size(), 2u) << "two holders on the parent itself";

    // Adding to a packed path unpacks it first; the new point copies the last one's place.
    path.AddNewPoint();
    world.Step();
    EXPECT_FALSE(path.isPacked);
    ASSERT_EQ(path.currentPathPoints.size(), 3u);
    EXPECT_EQ(path.currentPathPoints[2]->gameObject().name, "New Point");
    // The new id is the index in the list: after 0 and 1 comes 2.
    EXPECT_EQ(path.currentPathPoints[2]->data.pointID, 2);
    ExpectNear(path.currentPathPoints[2]->transform().position(), {0, 0, 10}, "at the last point");
    path.RemoveLastPoint();
    world.Step();
    EXPECT_EQ(path.currentPathPoints.size(), 2u);
    // Removing a point takes away its child object as well as its entry in the list.
    EXPECT_EQ(parent.childCount(), 2u);
    // Reading the points again replaces the list: adding to it would give 4 entries. This time the
    // holders are found on the children, not on the parent.
    path.TakePoints();
    EXPECT_EQ(path.currentPathPoints.size(), 2u) << "the children's holders, in order";

    // Each point takes the events of the point at the same index of the path copied from.
    engine::GameObject& source = world.CreateObject("Source");
    int started = 0, completed = 0;
    for (int i = 0; i < 3; ++i) {
        auto& holder = source.CreateChild("P").AddComponent<PathPointHolder>();
        // Each listener adds its own power of two, 1, 2 or 4, so a sum tells which point's event
        // was raised.
        holder.data.OnStartEvent.AddPersistentListener([&started, i] { started += 1 << i; });
        holder.data.OnCompletedEvent.AddPersistentListener([&completed, i] { completed += 1 << i; });
    }
    path.copyPath = &source;
    // The source has three points and the path two, so the source's third is left over, which is
    // allowed.
    path.CopyPathEvents();
    path.currentPathPoints[1]->InvokeStartEvent();
    path.currentPathPoints[0]->InvokeCompletedEvent();
    // Point 1's start event adds 1 << 1 = 2, and point 0's completed event adds 1 << 0 = 1. A
    // shift by one index would give other sums.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(completed, 1);
    // A shorter path to copy from copies nothing.
    engine::GameObject& shorter = world.CreateObject("Shorter");
    shorter.CreateChild("P").AddComponent<PathPointHolder>();
    path.copyPath = &shorter;
    path.CopyPathEvents();
    EXPECT_TRUE(world.logs().Contains("PathController: the path to copy from has fewer points; nothing copied."));
    path.currentPathPoints[1]->InvokeStartEvent();
    // The earlier 2 plus another 2: the refused copy neither cleared the events of point 1 nor
    // added a second listener to them.
    EXPECT_EQ(started, 4);
}

}  // namespace
}  // namespace rescue_test
