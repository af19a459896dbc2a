// What the chases share: the reset protocol's one collection, the pursuers' wake-up, a vehicle past
// its road's end, the tutorial's hiding, the cheer windows and the one result per play.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/common/ChasePattern.h"
#include "support/ProcessReset.h"

namespace {

// Checks the chases' shared helpers on small objects built in the test, without loading a chase
// scene. CountingPart stands in for a resettable part and counts its resets; it also serves as the
// owner on which the tutorial's timer runs. The fixture supplies a fresh world and log for each
// test, while the number formatting test needs neither. Expected values sit right at the limits,
// so a changed comparison or a restarted timer shows up.
class CountingPart : public engine::Behaviour, public TolviHelper::IResetable {
public:
    int resets = 0;
    void Reseting() override { ++resets; }
};

class ChasePatternTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the process state is reset while the
    // world still exists.
    ~ChasePatternTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
};

TEST_F(ChasePatternTest, ThePartsAreCollectedOnceInactiveOnesIncludedAndALaterPartIsNotReset) {
    engine::GameObject& root = world.CreateObject("Chase");
    auto& own = root.AddComponent<CountingPart>();
    engine::GameObject& hidden = root.CreateChild("Hidden");
    auto& inactive = hidden.AddComponent<CountingPart>();
    // Switched off before Collect, to show that the search includes inactive objects.
    hidden.SetActive(false);
    ChaseLevel::Resetables parts;
    parts.Collect(root);
    EXPECT_EQ(parts.size(), 2u);
    // Added after Collect, so it must stay at 0 resets: the collection is a snapshot and is not
    // searched for again.
    auto& later = root.CreateChild("Later").AddComponent<CountingPart>();
    parts.ResetEach();
    parts.ResetEach();
    EXPECT_EQ(own.resets, 2);
    EXPECT_EQ(inactive.resets, 2);
    EXPECT_EQ(later.resets, 0);
    // A part destroyed meanwhile is skipped.
    engine::Object::DestroyImmediate(&hidden);
    parts.ResetEach();
    EXPECT_EQ(own.resets, 3);
}

TEST_F(ChasePatternTest, APursuerWakesOnlyPastTenUnitsOfItsFleeingCarAndOnlyOnce) {
    struct Case {
        bool isCop, canMove;
        float fleeing, start;
        bool wakes;
    };
    // A pursuer wakes if it is a cop, is not moving yet and its fleeing car has gone more than 10
    // past the start value. With a start of 5, a car at 14 has gone only 9 and one at 15.5 has
    // gone 10.5. The canMove condition is what limits it to one waking.
    for (const Case c : {Case{true, false, 10.0f, 0, false}, Case{true, false, 10.01f, 0, true},
                         Case{true, true, 50.0f, 0, false}, Case{false, false, 50.0f, 0, false},
                         Case{true, false, 14.0f, 5.0f, false}, Case{true, false, 15.5f, 5.0f, true}}) {
        SCOPED_TRACE(c.fleeing);
        EXPECT_EQ(ChaseLevel::PursuerWakes(c.isCop, c.canMove, c.fleeing, c.start), c.wakes);
    }
}

TEST_F(ChasePatternTest, AVehiclePastItsRoadsEndStaysThereFacingAlongTheLastStretch) {
    auto& road = world.CreateObject("Road").AddComponent<engine::PathCreator>();
    road.SetBezierPath(engine::BezierPath(std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 10}, {10, 0, 20}}));
    engine::GameObject& car = world.CreateObject("Car");
    const float length = road.path().length();
    // The exact end gives the reference position and facing; a distance 500 beyond it must give
    // the same, neither wrapping round nor running on.
    ChaseLevel::PlaceOnPath(car.transform(), road, length);
    const engine::Vector3 end = car.transform().position();
    const engine::Quaternion facing = car.transform().rotation();
    ChaseLevel::PlaceOnPath(car.transform(), road, length + 500.0f);
    EXPECT_LT((car.transform().position() - end).magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(car.transform().rotation(), facing), 0.01f);
    EXPECT_GT(car.transform().forward().x, 0.5f) << "the last stretch turns east";
    // A negative distance is held at the road's start, which is the origin here.
    ChaseLevel::PlaceOnPath(car.transform(), road, -5.0f);
    EXPECT_LT(car.transform().position().magnitude(), 1e-4f);
}

TEST_F(ChasePatternTest, TheTutorialHidesThreeSecondsAfterTheFirstTouchAndATouchMeanwhileDoesNotRestartIt) {
    engine::GameObject& root = world.CreateObject("Chase");
    auto& owner = root.AddComponent<CountingPart>();
    engine::GameObject& overlay = root.CreateChild("Tutorial");
    bool started = false;
    ChaseLevel::StartCloseTutorial(owner, started, engine::Ref<engine::GameObject>(&overlay));
    world.StepSeconds(2.0);
    // The started flag is shared by both calls, so this second touch finds the timer already
    // running. The checks fall at 2.9 s and 3.1 s after the first touch; a restarted timer would
    // keep the overlay up until 5 s.
    ChaseLevel::StartCloseTutorial(owner, started, engine::Ref<engine::GameObject>(&overlay));
    world.StepSeconds(0.9);
    EXPECT_TRUE(overlay.activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(overlay.activeSelf()) << "3 s after the first touch, not after the second";
}

TEST(ChaseFigures, AFigureThatRoundsToZeroShowsAsZeroNeverMinusZero) {
    struct Row {
        float value;
        int decimals;
        const char* shown;
    };
    // Plain formatting would show -0.004 with two decimals as "-0.00". Only values that round to
    // zero lose the sign: -0.06 with one decimal is still "-0.1".
    for (const Row& row : {Row{-0.004f, 2, "0.00"}, Row{-0.04f, 1, "0.0"}, Row{-0.06f, 1, "-0.1"}, Row{-0.4f, 0, "0"},
                           Row{0.004f, 2, "0.00"}, Row{-0.006f, 2, "-0.01"}})
        EXPECT_EQ(fmt::format("{:.{}f}", ChaseLevel::Tidy(row.value, row.decimals), row.decimals), row.shown) << row.value;
}

TEST_F(ChasePatternTest, CheerWindowsAreStrictAndTheLatchTakesOneResult) {
    // The window lies strictly between the last two figures, measured from the latest multiple of
    // the second one. So 300.5 is 0.5 past 300 and inside, while 300 and 301 fall on the edges and
    // are outside.
    EXPECT_TRUE(ChaseLevel::InCheerWindow(300.5f, 300.0f, 0.0f, 1.0f));
    EXPECT_FALSE(ChaseLevel::InCheerWindow(300.0f, 300.0f, 0.0f, 1.0f));
    EXPECT_FALSE(ChaseLevel::InCheerWindow(301.0f, 300.0f, 0.0f, 1.0f));
    // 403 is 3 past the second multiple of 200, so the window comes back at each multiple.
    EXPECT_TRUE(ChaseLevel::InCheerWindow(403.0f, 200.0f, 0.0f, 5.0f));
    // An interval of 0 has no multiples to measure from, and the answer is false.
    EXPECT_FALSE(ChaseLevel::InCheerWindow(10.0f, 0.0f, 0.0f, 5.0f));

    ChaseLevel::ResultLatch latch;
    EXPECT_TRUE(latch.Accept("a win", nullptr));
    EXPECT_FALSE(latch.Accept("a fail", nullptr));
    EXPECT_TRUE(world.logs().Contains("a fail after the play's result; ignored"));
    // Further refusals in the same play are silent; a new play logs its first one again.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(latch.Accept("a win", nullptr));
    // That makes 21 refusals in this play and a single log line, so repeated triggers cannot flood
    // the log.
    EXPECT_EQ(world.logs().Count("after the play's result"), 1u);
    // Clear starts a new play: it opens the latch for one result and lets the next refusal be
    // logged again, which brings the count to 2.
    latch.Clear();
    EXPECT_TRUE(latch.Accept("a fail", nullptr));
    EXPECT_FALSE(latch.Accept("a win", nullptr));
    EXPECT_EQ(world.logs().Count("after the play's result"), 2u);
}

}  // namespace
