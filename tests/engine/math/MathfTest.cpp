/*
 * Pins down the scalar maths helpers at the points where implementations tend to differ: halves,
 * signed zero, empty or equal ranges, angle wrapping and values no int can hold. Exact comparison
 * is used where the result should be exact, and a tolerance where rounding enters.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case { float in; float out; int32_t asInt; };
    // 0.49999997 catches rounding done as floor(x + 0.5): in float that sum becomes 1, so the
    // result would be 1 instead of 0.
    const Case cases[] = {
        {0.5f, 0.0f, 0},   {1.5f, 2.0f, 2},   {2.5f, 2.0f, 2},    {3.5f, 4.0f, 4},
        {-0.5f, -0.0f, 0}, {-1.5f, -2.0f, -2}, {-2.5f, -2.0f, -2}, {0.49999997f, 0.0f, 0},
        {2.6f, 3.0f, 3},   {-2.6f, -3.0f, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::Round(c.in), c.out);
        // -0.0 equals 0.0 under ==, so the sign has to be checked separately.
        EXPECT_EQ(std::signbit(Mathf::Round(c.in)), std::signbit(c.out));
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.asInt);
    }
}

TEST(Mathf, FloorCeilAndOutOfRangeIntegers) {
    // Floor goes down rather than towards zero, so -0.5 gives -1 where a plain cast would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Matches the platform cast instead of being undefined.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT32_MIN);
    EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), INT32_MIN);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, Constants) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // The value is the smallest denormal float; with denormals treated as zero this comparison
    // would fail.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the operands: a gap of 0.5 passes at a million, while 0.00001 is
    // already too much at 1.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero only a few denormals count as equal.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 4));
}

TEST(Mathf, MinMaxAndClamp) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 7}), 7);
    // An empty list yields 0 instead of reading a first element that does not exist.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.25f), 0.0f);
}

TEST(Mathf, Interpolation) {
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would divide 0 by 0; the answer is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // The remaining distance of 1 is less than the step of 3, so the move stops on the target.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case { float current, target, delta; };
    // Results lie above -180 and up to 180 inclusive: a half turn stays 180, while 181 becomes
    // -179. Whole turns drop out, so 720 to 30 is 30.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 181, -179}, {720, 30, 30}, {-45, 45, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step that covers the whole difference returns the target as given, 10 rather than 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // Negative input wraps upwards into the range, unlike fmod, which would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    // A full there-and-back cycle is 6 long, so 7 is the same as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    // The velocity is passed by reference and carries the motion from one call to the next, so it
    // must live outside the loop.
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit caps the first step.
    velocity = 0.0f;
    // A speed limit of 1 over a step of 1 second allows about 1 unit, though the target is 100
    // away.
    float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 1.0f);
    EXPECT_LE(limited, 1.0f + 1e-4f);
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero has to be excluded on purpose, since the usual test n & (n - 1) gives 0 for it as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 90 is 26 above 64 and 38 below 128, so it goes down; 100 is 36 above and 28 below, so it
    // goes up.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
}

}  // namespace
}  // namespace engine
