/*
 * Checks the ready-made tweens for transforms and integers, such as rotation, jump, punch and
 * shake, by sampling them on fixed frames. Most durations are one second, so frame counts
 * translate directly into fractions of the tween, and linear easing keeps the expected values easy
 * to work out. Punch and shake are sampled on finer frames by helpers that return whole runs,
 * which the tests then judge by size, direction and repeatability. Random shapes depend on an
 * explicit seed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tween/ShapedTweeners.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_tests::ExpectNear;

namespace {

engine::testing::World::Options Frames(double seconds, int32_t seed = 1) {
    engine::testing::World::Options o;
    o.frameSeconds = seconds;
    o.seed = seed;
    return o;
}

// Compares the angle between two rotations, not their Euler numbers, since the same rotation can
// be written as 350 or as -10 degrees. The limit is in degrees.
void ExpectRotation(Quaternion actual, Vector3 expectedEuler) {
    EXPECT_LT(Quaternion::Angle(actual, Quaternion::Euler(expectedEuler)), 0.05f)
        << "euler " << actual.eulerAngles().x << ", " << actual.eulerAngles().y << ", " << actual.eulerAngles().z;
}

struct RotateCase {
    float startY, endY;
    RotateMode mode;
    bool relative;
    int eighths;  // how far along, in eighths of the tween
    float expectedY;
    friend void PrintTo(const RotateCase& c, std::ostream* os) {
        *os << c.startY << " to " << c.endY << (c.mode == RotateMode::Fast ? " fast" : " beyond 360") << (c.relative ? " relative" : "")
            << " at " << c.eighths << "/8";
    }
};

class EulerRotation : public ::testing::TestWithParam<RotateCase> {};

TEST_P(EulerRotation, ShortWayAndBeyond360TakeTheirPaths) {
    const RotateCase& c = GetParam();
    // Frames of an eighth of a second make the step count equal to the eighths in the case.
    engine::testing::World world(Frames(0.125));
    Transform& t = world.CreateObject("Turner").transform();
    t.SetLocalEulerAngles({0.0f, c.startY, 0.0f});
    Tweens::LocalRotate(t, {0.0f, c.endY, 0.0f}, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
    world.Step(c.eighths);
    ExpectRotation(t.localRotation(), {0.0f, c.expectedY, 0.0f});
}

// Fast takes the shorter arc: 10 to 350 is -20 degrees, and a quarter of that leaves 5.
// FastBeyond360 keeps the full amount: an eighth of 720 is 90. In the relative rows the end is
// added to the start, so half way is 30 + 180 = 210 and the end, 390, looks like 30.
INSTANTIATE_TEST_SUITE_P(
    Modes, EulerRotation,
    ::testing::Values(RotateCase{350.0f, 10.0f, RotateMode::Fast, false, 4, 0.0f},  // through 0, not through 180
                      RotateCase{10.0f, 350.0f, RotateMode::Fast, false, 2, 5.0f},
                      RotateCase{0.0f, 720.0f, RotateMode::Fast, false, 2, 0.0f},  // 720 is no turn the short way
                      RotateCase{0.0f, 720.0f, RotateMode::FastBeyond360, false, 1, 90.0f},
                      RotateCase{0.0f, 720.0f, RotateMode::FastBeyond360, false, 2, 180.0f},
                      RotateCase{30.0f, 360.0f, RotateMode::FastBeyond360, true, 4, 210.0f},
                      RotateCase{30.0f, 360.0f, RotateMode::FastBeyond360, true, 8, 30.0f}));

class Shortcuts : public ::testing::Test {
protected:
    engine::testing::World world{Frames(0.25)};
    Transform& t = world.CreateObject("Subject").transform();
};

// Each loop begins where the last one ended. After 1.5 s that is 90 + 45 = 135 degrees, and after
// three loops 270; restarting would show 45 at the first check.
TEST_F(Shortcuts, IncrementalLoopsTurnOnByTheSameStep) {
    Tweens::LocalRotate(t, {0.0f, 90.0f, 0.0f}, 1.0f).SetRelative().SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    world.Step(6);
    ExpectRotation(t.localRotation(), {0.0f, 135.0f, 0.0f});
    world.Step(6);
    ExpectRotation(t.localRotation(), {0.0f, 270.0f, 0.0f});
}

TEST_F(Shortcuts, RotationTargetsGivenAsRotationsAreNormalisedAndTakenTheShortWay) {
    Transform& slerped = world.CreateObject("Slerped").transform();
    Tweens::Rotate(t, Quaternion::Euler(0.0f, -90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Tweens::RotateQuaternion(slerped, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    world.Step(2);
    ExpectRotation(t.rotation(), {0.0f, -45.0f, 0.0f});
    ExpectRotation(slerped.rotation(), {0.0f, 45.0f, 0.0f});
    world.Step(2);
    // 270 and -90 degrees are the same rotation, so this agrees with the turn through -45 seen
    // above.
    ExpectRotation(t.rotation(), {0.0f, 270.0f, 0.0f});
}

TEST_F(Shortcuts, LookAtEndsFacingThePoint) {
    t.SetPosition({1.0f, 0.0f, 1.0f});
    // The point lies 6 units straight behind, so the tween has to make a half turn, where the
    // short way is ambiguous. Only the final direction is checked.
    Tweens::LookAt(t, {1.0f, 0.0f, -5.0f}, 1.0f);
    world.Step(4);
    ExpectNear(t.forward(), Vector3::back);
}

// Two moves on one transform run at the same time, so each must write its own axis alone. If
// either wrote the whole position, it would put back an old value of the other.
TEST_F(Shortcuts, OneAxisMovesLeaveTheOtherAxesToOthers) {
    Tweens::LocalMoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveZ(t, -2.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::ScaleY(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(2);
    ExpectNear(t.localPosition(), {1.0f, 0.0f, -2.0f});
    ExpectNear(t.localScale(), {1.0f, 2.0f, 1.0f});
}

TEST_F(Shortcuts, JumpsArcAboveTheLineAndLandOnTheEnd) {
    // Two jumps in one second last half a second each, so the frames fall in turn on a peak of
    // height 2 and on a landing. The last check allows no tolerance, because the end must be hit
    // exactly.
    Tweens::Jump(t, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    world.Step(1);
    ExpectNear(t.position(), {1.0f, 2.0f, 0.0f});
    world.Step(1);
    ExpectNear(t.position(), {2.0f, 0.0f, 0.0f});
    world.Step(1);
    ExpectNear(t.position(), {3.0f, 2.0f, 0.0f});
    world.Step(1);
    ExpectNear(t.position(), {4.0f, 0.0f, 0.0f}, 0.0f);
}

// The result must be computed from the start value each time. Adding steps to the rounded value
// would lose the halves, and rounding them upwards would give 1 on the first frame.
TEST_F(Shortcuts, IntTweensRoundHalfToEven) {
    int value = 0;
    std::vector<int> seen;
    Tweens::To([&] { return value; }, [&](int v) { value = v; }, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(value); });
    world.Step(4);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2}));  // 0.5 -> 0, 1.0, 1.5 -> 2, 2
}

// Samples one coordinate of a punch every frame.
std::vector<float> PunchSamples(float elasticity, int vibrato) {
    // Fine frames, 240 over the one-second punch, so that the sampled peak lies within 0.001 of
    // the true one.
    engine::testing::World world(Frames(1.0 / 240.0));
    Transform& t = world.CreateObject("Punched").transform();
    // A start away from zero shows that the punch is added to the position; the samples below take
    // the 5 off again.
    t.SetLocalPosition({5.0f, 5.0f, 5.0f});
    Tweens::PunchPosition(t, {0.0f, 1.0f, 0.0f}, 1.0f, vibrato, elasticity).SetEase(Ease::Linear);
    std::vector<float> samples;
    for (int i = 0; i < 240; ++i) {
        world.Step();
        samples.push_back(t.localPosition().y - 5.0f);
    }
    return samples;
}

// Counts how often the samples cross to the other side. Values within 1e-4 of zero have no side
// and do not reset the last one, so 0.5, 0, -0.5 counts once and 0.5, 0, 0.5 not at all.
int SideChanges(const std::vector<float>& samples) {
    int changes = 0;
    int side = 0;
    for (float s : samples) {
        int now = s > 1e-4f ? 1 : (s < -1e-4f ? -1 : 0);
        if (now != 0 && side != 0 && now != side) ++changes;
        if (now != 0) side = now;
    }
    return changes;
}

TEST(Punch, ReachesThePunchFirstSwingsBackAndEndsAtTheStart) {
    std::vector<float> samples = PunchSamples(1.0f, 2);  // 2 oscillations a second: 4 swings
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 1.0f, 1e-3f);
    EXPECT_LT(*std::min_element(samples.begin(), samples.end()), -0.5f);
    // Four swings on alternating sides have three crossings between them.
    EXPECT_EQ(SideChanges(samples), 3);
    EXPECT_FLOAT_EQ(samples.back(), 0.0f);
}

// With elasticity 0 the swings come back to the start without passing it, while the first one
// still reaches the full punch.
TEST(Punch, NoElasticityStaysOnThePunchSide) {
    std::vector<float> samples = PunchSamples(0.0f, 2);
    EXPECT_GE(*std::min_element(samples.begin(), samples.end()), 0.0f);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(samples.back(), 0.0f);
}

struct ShakeRun {
    std::vector<Vector3> offsets;
};

// Plays a one-second shake over 60 frames in a new world and returns the offset from the start
// after each frame. The seed goes into the world, so it decides the random directions.
ShakeRun Shake(int32_t seed, bool snapping, bool fadeOut) {
    engine::testing::World world(Frames(1.0 / 60.0, seed));
    Transform& t = world.CreateObject("Shaken").transform();
    Vector3 start{10.0f, 0.0f, -3.0f};
    t.SetLocalPosition(start);
    Tweens::ShakePosition(t, 1.0f, Vector3(2.0f, 2.0f, 0.0f), 10, 90.0f, snapping, fadeOut).SetEase(Ease::Linear);
    ShakeRun run;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        run.offsets.push_back(t.localPosition() - start);
    }
    return run;
}

// Looks at a half-open range: from is included and to is not.
float Largest(const std::vector<Vector3>& v, size_t from, size_t to) {
    float largest = 0.0f;
    for (size_t i = from; i < to; ++i) largest = std::max(largest, v[i].magnitude());
    return largest;
}

TEST(Shake, StaysWithinItsStrengthAndReturnsToTheStart) {
    ShakeRun run = Shake(11, false, true);
    for (const Vector3& o : run.offsets) {
        EXPECT_LE(std::fabs(o.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(o.y), 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(o.z, 0.0f);  // no strength on z
    }
    // Compares the first fifth of a second with frames 48 to 58; the final frame is left out,
    // because it is back at the start.
    EXPECT_GT(Largest(run.offsets, 0, 12), Largest(run.offsets, 48, 59));  // fading out
    EXPECT_EQ(run.offsets.back(), Vector3::zero);
}

TEST(Shake, TheSameSeedShakesTheSameAndSnappingGivesWholeNumbers) {
    ShakeRun a = Shake(5, false, true);
    ShakeRun b = Shake(5, false, true);
    ShakeRun c = Shake(6, false, true);
    // Sameness must hold on every frame, while one differing frame is enough to tell two seeds
    // apart.
    bool same = true;
    bool differs = false;
    for (size_t i = 0; i < a.offsets.size(); ++i) {
        same = same && a.offsets[i].x == b.offsets[i].x && a.offsets[i].y == b.offsets[i].y;
        differs = differs || a.offsets[i] != c.offsets[i];
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
    // The range loop keeps the temporary run alive, because it binds directly to a member of it.
    // The start position has whole coordinates, so the offsets come out whole if the positions do.
    for (const Vector3& o : Shake(5, true, false).offsets) {
        EXPECT_EQ(o.x, std::round(o.x));
        EXPECT_EQ(o.y, std::round(o.y));
    }
}

// The largest turn away from a straight swing back, in degrees, over the shake's turning points.
float LargestTurn(ShakeRandomnessMode mode) {
    // A fixed seed makes the 200 points repeatable, so the limits checked below cannot fail by
    // chance.
    Random::InitState(3);
    std::vector<Vector3> points = tween_shape::ShakePoints(200, Vector3::one, 90.0f, false, mode);
    float largest = 0.0f;
    // Negating the previous point gives the direction of a straight swing back, so 0 degrees means
    // exact back and forth. The first point has no predecessor and is skipped.
    for (size_t k = 1; k < points.size(); ++k) largest = std::max(largest, Vector3::Angle(points[k], -points[k - 1]));
    return largest;
}

TEST(Shake, HarmonicSwingsStayNearBackAndForthWhileFullOnesRoam) {
    // The randomness passed in is 90 degrees. Harmonic may use a quarter of it, 22.5, and Full the
    // whole; the extra 0.1 absorbs rounding in the angle. The lower bound of 60 shows that Full
    // really uses its wider range.
    EXPECT_LE(LargestTurn(ShakeRandomnessMode::Harmonic), 22.5f + 0.1f);
    EXPECT_GT(LargestTurn(ShakeRandomnessMode::Full), 60.0f);
    EXPECT_LE(LargestTurn(ShakeRandomnessMode::Full), 90.0f + 0.1f);
}

}  // namespace
