/*
 * Pins down the frame on which a tween starts, ends, loops or stands still. The tests create a
 * tween, step the world by a counted number of frames or seconds, and compare the position with a
 * value worked out by hand. Wherever a position is checked the move is linear, so it is a plain
 * fraction of the elapsed time. The parameterised tests build their own world to choose the frame
 * length; the others use the fixture's, which runs at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_tests::ExpectNear;

namespace {

// Adds nothing to the shared world and object; deriving gives these tests a suite name of their
// own.
class TweenTiming : public tween_tests::TweenWorld {};

// framesToEnd must be at least 1, because the test first steps framesToEnd - 1 frames. A 0.75 s
// move at 1/30 s frames gives 22.5, so it ends on frame 23.
struct EndCase {
    double frameSeconds;
    float duration;
    int framesToEnd;  // ceil(duration / frameSeconds): the frame whose scaled time reaches the end
    // GoogleTest finds this friend by argument-dependent lookup and prints it for a failing row,
    // in place of the struct's raw bytes.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.duration << "s at " << c.frameSeconds << "s frames"; }
};

// Not derived from the shared fixture: that one builds its world with default options before the
// test body runs, too early for a row's frame length.
class TweenEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TweenEnd, CompletesOnTheFrameThatReachesTheEndTime) {
    const EndCase& c = GetParam();
    engine::testing::World::Options options;
    options.frameSeconds = c.frameSeconds;
    engine::testing::World world(options);
    Transform& t = world.CreateObject("Mover").transform();
    int completions = 0;
    Tween tween = Tweens::MoveX(t, 10.0f, c.duration).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

    // One frame short of the end. For the row with framesToEnd 1 this is Step(0), and the checks
    // below see the untouched start.
    world.Step(c.framesToEnd - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(t.position().x, 10.0f);
    EXPECT_TRUE(tween.IsActive());

    world.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t.position().x, 10.0f);
    EXPECT_FALSE(tween.IsActive());

    // Further frames must not fire the callback again.
    world.Step(5);
    EXPECT_EQ(completions, 1);
}

// The 0.3 s row also guards against rounding: 0.3f is slightly more than three frames of 0.1 added
// as doubles, yet the tween must still end on frame 3.
INSTANTIATE_TEST_SUITE_P(FrameSteps, TweenEnd,
                         ::testing::Values(EndCase{1.0 / 60.0, 1.0f, 60}, EndCase{0.1, 0.3f, 3}, EndCase{0.02, 0.5f, 25},
                                           EndCase{1.0 / 30.0, 0.75f, 23}, EndCase{0.25, 0.1f, 1}));

TEST_F(TweenTiming, AMadeTweenCountsFromTheNextFrameAndReadsItsStartThen) {
    struct Starter : Behaviour {
        Transform* target = nullptr;
        void Update() override {
            if (Time::frameCount() == 2) Tweens::LocalMoveX(*target, 1.0f, 0.5f).SetEase(Ease::Linear);
        }
    };
    auto& starter = world.CreateObject("Starter").AddComponent<Starter>();
    starter.target = &t;
    world.Step(2);  // made during frame 2's Update: frame 2 does not count
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f);
    t.SetLocalPosition({0.5f, 0.0f, 0.0f});  // moved before its first update: the start is read then
    // Half of the way from 0.5 to 1 is 0.75. A start read at creation would give 0.5, and counting
    // frame 2 as well would give about 0.767, far outside the tolerance.
    world.Step(15);  // 15 of the 30 frames
    EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-4f);
}

TEST_F(TweenTiming, TheDelayPassesFirstAndTheStartIsReadWhenItEnds) {
    int starts = 0;
    Tweens::MoveY(t, 4.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    world.StepSeconds(0.25);
    // Moved halfway through the delay, so the tween runs from 2 to 4 and is at 3 after half of its
    // second. A start read at creation would put it at 2 there.
    t.SetPosition({0.0f, 2.0f, 0.0f});
    world.StepSeconds(0.25);  // the delay ends on this frame
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(t.position().y, 2.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(t.position().y, 3.0f, 1e-4f);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.position().y, 4.0f);
    EXPECT_EQ(starts, 1);
}

struct LoopCase {
    LoopType type;
    int loops;
    // x after 0.5, 1.25 and 2 seconds of a linear 0 -> 1 move lasting 1 s per loop (an endless
    // restart is at the start of its third loop at 2 s)
    float atHalf, atOneAndAQuarter, atTwo;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << static_cast<int>(c.type) << " x" << c.loops; }
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, EachLoopTypeRunsItsOwnWay) {
    const LoopCase& c = GetParam();
    engine::testing::World::Options options;
    // A quarter second is exact in binary, so 2, 5 and 8 frames land exactly on 0.5, 1.25 and 2
    // seconds.
    options.frameSeconds = 0.25;
    engine::testing::World world(options);
    Transform& t = world.CreateObject("Looper").transform();
    int steps = 0;
    int completions = 0;
    Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completions;
    });
    world.Step(2);
    EXPECT_NEAR(t.position().x, c.atHalf, 1e-5f);
    world.Step(3);
    EXPECT_NEAR(t.position().x, c.atOneAndAQuarter, 1e-5f);
    EXPECT_EQ(steps, 1);
    world.Step(3);
    EXPECT_NEAR(t.position().x, c.atTwo, 1e-5f);
    // The last loop reports its step as well as the completion, so a two-loop tween counts two
    // steps and one completion.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, c.loops == 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 0.5f, 0.25f, 1.0f},
                                           LoopCase{LoopType::Yoyo, 2, 0.5f, 0.75f, 0.0f},
                                           LoopCase{LoopType::Incremental, 2, 0.5f, 1.25f, 2.0f},
                                           LoopCase{LoopType::Restart, -1, 0.5f, 0.25f, 0.0f},
                                           LoopCase{LoopType::Incremental, -1, 0.5f, 1.25f, 2.0f}));

TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
    int completions = 0;
    Tween tween = Tweens::MoveX(t, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    world.StepSeconds(20.0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    // 20 s hold 40 loops of 0.5 s; 39 leaves room for rounding over 1200 frames.
    EXPECT_GE(tween.CompletedLoops(), 39);
    EXPECT_FLOAT_EQ(tween.Duration(), -1.0f);
}

TEST_F(TweenTiming, TimeScaleZeroFreezesScaledTweensOnly) {
    Transform& unscaled = world.CreateObject("Unscaled").transform();
    Transform& fixed = world.CreateObject("Fixed").transform();
    Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::MoveX(fixed, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    Time::SetTimeScale(0.0f);
    // StepSeconds counts unscaled time, so half a second passes here although the scale is zero.
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.position().x, 0.0f);
    EXPECT_FLOAT_EQ(fixed.position().x, 0.0f);  // no physics steps while time stands still
    EXPECT_NEAR(unscaled.position().x, 0.5f, 1e-4f);
    Time::SetTimeScale(2.0f);
    world.StepSeconds(0.25);
    // A quarter second at scale 2 is half a second for the scaled tween, while the unscaled one
    // adds 0.25 to its 0.5.
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled.position().x, 0.75f, 1e-4f);
}

TEST_F(TweenTiming, FixedTweensAdvanceByTheFixedStepInsideThePhysicsStep) {
    struct Probe : Behaviour {
        Transform* target = nullptr;
        std::vector<float> seen;
        void FixedUpdate() override { seen.push_back(target->position().x); }
    };
    auto& probe = world.CreateObject("Probe").AddComponent<Probe>();
    probe.target = &t;
    Tweens::MoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    world.StepSeconds(0.2);
    // Each fixed step (0.02 s) moves it by a fifth; FixedUpdate sees the value of the step before.
    ASSERT_GE(probe.seen.size(), 7u);
    // The size check above has to stay an ASSERT, which leaves the test before a short vector is
    // indexed.
    EXPECT_FLOAT_EQ(probe.seen[0], 0.0f);
    EXPECT_NEAR(probe.seen[1], 0.2f, 1e-4f);
    EXPECT_NEAR(probe.seen[2], 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
}

TEST_F(TweenTiming, PausedTweensHoldTheirPlaceUntilPlayed) {
    Tween tween = Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    world.StepSeconds(0.25);
    tween.Pause();
    world.StepSeconds(1.0);
    // Had the paused second counted, x would already be 1. The remaining 0.75 s then complete the
    // move exactly.
    EXPECT_NEAR(t.position().x, 0.25f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    world.StepSeconds(0.75);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
}

}  // namespace
