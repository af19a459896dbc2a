/*
 * Checks vector arithmetic, geometry and interpolation against values small enough to work out by
 * hand. Most comparisons go through the vectors' own approximate equality, so the first test,
 * which pins that tolerance, underlies the others. Results that come from turning or from hundreds
 * of accumulated steps are compared with an explicit bound instead. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/runtime/Errors.h"
#include "support/Near.h"

namespace engine {
namespace {

// The call is fully qualified because a plain ExpectNear would find this function again and
// recurse.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

TEST(Vector3, EqualityIsApproximate) {
    // 1.000001f is a distinct float from 1, so an exact comparison would fail here. The tolerance
    // lies between a difference of 1e-6, which is equal, and 1e-4, which is not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000001f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.0001f));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000001f));
}

TEST(Vector3, NormalizedOfATinyVectorIsZero) {
    // Below some length between 1e-6 and 2e-5 a vector counts as having no direction and
    // normalizes to zero; above it the result has unit length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(2e-5f, 0, 0).normalized(), Vector3::right);
    EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).normalized(), Vector4::zero);
    Vector3 v(3, 0, 4);
    // Normalize works in place, unlike normalized(). The length is 5, so 3 and 4 become 0.6 and
    // 0.8.
    v.Normalize();
    EXPECT_EQ(v, Vector3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
}

TEST(Vector3, AxesAreLeftHanded) {
    EXPECT_EQ(Vector3::forward, Vector3(0, 0, 1));
    // Operand order matters: swapping the two would negate the result and give (0, 0, -1).
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(Vector3, AngleIsUnsignedDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
    // The inputs need not be unit vectors: the dot product 5 over the lengths 1 and 7.07 gives a
    // cosine of 0.707, hence 45 degrees.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 0, 0), Vector3(5, 5, 0)), 45.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of the NaN a division
    // by its length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::up, Vector3::up * 3), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right, Vector2::down), 90.0f);
}

TEST(Vector3, SignedAngleFollowsTheAxis) {
    // Seen from above (axis up), forward to right is a clockwise turn in screen terms but positive
    // about +y in a left-handed frame.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
    // Turning the axis over flips the sign and leaves the size of the angle alone.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f);
    // In two dimensions there is no axis to choose: counter-clockwise, from right to up, is
    // positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
}

TEST(Vector3, LerpClampsAndMoveTowardsStopsAtTheTarget) {
    // Lerp limits t = 2 to 1 and stops at the end point; LerpUnclamped extrapolates to 10 * 2 =
    // 20.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3(10, 0, 0), 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), 4.0f), Vector3(0, 0, 4));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 10), 40.0f), Vector3(0, 0, 10));
    // The distance is 5, so a step of 2.5 covers half of it.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3, 4), 2.5f), Vector2(1.5f, 2.0f));
    // Length 10 is scaled by 5 / 10; the next vector has length 1, under the limit, and stays as
    // it is.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0.6f, 0.8f), 5.0f), Vector3(0, 0.6f, 0.8f));
}

TEST(Vector3, ProjectionAndReflection) {
    Vector3 v(2, 3, 4);
    // The length of the axis must cancel out: dot product 30 over squared length 100, times 10,
    // gives 3.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 10, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 10, 0)), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    // The normal part is turned round: the dot product is -1, so twice the normal is added to (1,
    // -1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2, 0, -1)), Vector3(4, 0, -4));
    // Min and Max pick per component, so the result can mix both operands.
    EXPECT_EQ(Vector3::Min(v, Vector3(5, 1, 4)), Vector3(2, 1, 4));
    EXPECT_EQ(Vector3::Max(v, Vector3(5, 1, 4)), Vector3(5, 3, 4));
}

TEST(Vector3, SlerpTurnsAndScales) {
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), Vector3(0.70710678f, 0, 0.70710678f));
    // Direction and length are blended separately: 45 degrees and (2 + 4) / 2 = 3. A straight
    // blend would give (1, 2, 0), with length 2.24.
    Vector3 half = Vector3::Slerp(Vector3::right * 2, Vector3::up * 4, 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right), 45.0f, 1e-3f);
    // Opposite directions still turn through 180 degrees.
    Vector3 across = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // A straight blend would pass through the zero vector here, so the length of 1 is what shows a
    // turn.
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(across, Vector3::right), 90.0f, 1e-3f);
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::left, 1.0f), Vector3::left);
}

TEST(Vector3, SmoothDampReachesTheTarget) {
    Vector3 velocity;
    Vector3 position;
    // 600 frames of 1/60 s make 10 s, fifty times the smoothing time of 0.2 s.
    for (int frame = 0; frame < 600; ++frame)
        position = Vector3::SmoothDamp(position, Vector3(3, 0, 4), velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    ExpectNear(position, Vector3(3, 0, 4), 1e-3f);
}

TEST(Vector3, IndexerAndConversions) {
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    // Valid indices run from 0 to the dimension minus one; these three lie just outside.
    EXPECT_THROW(v[3], IndexOutOfRange);
    EXPECT_THROW(Vector2()[-1], IndexOutOfRange);
    EXPECT_THROW(Vector4()[4], IndexOutOfRange);
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(v.ToVector2(), Vector2(1, 2));
    EXPECT_EQ(Vector4(v, 1).ToVector3(), v);
}

TEST(Vector3, Arithmetic) {
    EXPECT_EQ(Vector3(1, 2, 3) + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(-Vector3(1, 2, 3), Vector3(-1, -2, -3));
    EXPECT_EQ(2.0f * Vector3(1, 2, 3) / 4.0f, Vector3(0.5f, 1, 1.5f));
    // The product of two Vector2 is taken per component; a dot product would be 11.
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4::one), 10.0f);
}

}  // namespace
}  // namespace engine
