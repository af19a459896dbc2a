/*
 * Checks rotations mainly by what they do to vectors, and against rotations built another way. The
 * order of composition and the handedness of the axes are fixed first, and later tests build their
 * expected values with Euler. Degenerate input, such as a zero axis or opposite directions, must
 * still give a usable rotation.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Errors.h"
#include "support/Near.h"

namespace engine {
namespace {

// Supplies the default tolerance of 0.00001; longer chains of products pass a looser one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

// The first three cases fix the direction of a positive turn about each axis; the mixed ones fix
// the order.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    // X before Y: forward pitches down, and a yaw leaves down alone.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down);
    // Z before Y: up rolls to left, then yaws to forward.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up, Vector3::forward);

    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 60}, {89, -30, 200}};
    for (Vector3 a : angles) {
        // The rightmost factor acts first, so this product rolls about z, then pitches about x,
        // then yaws about y.
        Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up) * Quaternion::AngleAxis(a.x, Vector3::right) *
                              Quaternion::AngleAxis(a.z, Vector3::forward);
        EXPECT_EQ(Quaternion::Euler(a), composed);
    }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case { Vector3 in; bool canonical; };
    // Canonical cases read back the same numbers (mod 360); the rest only the same rotation.
    const Case cases[] = {
        {{0, 0, 0}, true},        {{30, 45, 60}, true},     {{-30, 200, 10}, true},  {{350, 350, 350}, true},
        {{89.9f, 10, 20}, true},  {{-89.9f, 10, 20}, true}, {{90, 30, 0}, true},     {{-90, 30, 0}, true},
        {{90, 30, 40}, false},    {{-90, 30, 40}, false},   {{270, 10, 20}, false},  {{90, 0, 45}, false},
        {{180, 0, 0}, false},     {{45, 180, 90}, false},   {{120, -60, 300}, false}, {{0, 0, 180}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Negative angles are reported one turn up, so -30 reads as 330; 360 itself is
            // excluded.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_EQ(Quaternion::Euler(e), q);
        // Turning a vector checks the rotation itself, without relying on the tolerance of ==.
        ExpectNear(Quaternion::Euler(e) * Vector3(0.3f, -0.5f, 0.8f), q * Vector3(0.3f, -0.5f, 0.8f), 1e-4f);
        if (c.canonical) {
            // DeltaAngle compares modulo 360, so 330 matches an input of -30.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.in[i]), 0.0f, 2e-3f);
        }
    }
}

TEST(Quaternion, EqualityAcceptsEitherSign) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four components describes the same rotation, so equality and Angle must ignore
    // the overall sign.
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_EQ(q, negated);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, AngleAxisAndBack) {
    // The axis has length 2 on purpose: it is normalised on the way in and comes back as a unit
    // vector.
    Quaternion q = Quaternion::AngleAxis(60, Vector3(0, 2, 0));
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-4f);
    ExpectNear(axis, Vector3::up);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 60.0f, 1e-3f);
    // A zero axis has no direction to turn about, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    // A zero direction gives no facing and falls back to identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    Vector3 direction = Vector3(1, -1, 2).normalized();
    Quaternion look = Quaternion::LookRotation(direction);
    ExpectNear(look * Vector3::forward, direction);
    // The local up stays in the plane of forward and world up, above the horizon.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right, Vector3::up), 0.0f, 1e-5f);
    EXPECT_GT((look * Vector3::up).y, 0.0f);
    // Looking straight along up still points forward that way.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(Quaternion, FromToRotation) {
    // Lengths do not matter, only directions. Opposite vectors have no unique axis, and both
    // opposite pairs are needed: turning about up would solve right to left but would leave up
    // where it is.
    const Vector3 pairs[][2] = {
        {Vector3::forward, Vector3::right}, {Vector3(1, 2, 3), Vector3(-2, 0, 1)}, {Vector3::up, Vector3::down},
        {Vector3::right, Vector3::left},     {Vector3::up, Vector3::up * 5},
    };
    for (const auto& pair : pairs) {
        Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        ExpectNear(q * pair[0].normalized(), pair[1].normalized());
    }
}

TEST(Quaternion, InverseCompositionAndRotation) {
    Quaternion a = Quaternion::Euler(30, -20, 75);
    Quaternion b = Quaternion::Euler(-5, 110, 10);
    Vector3 v(1, 2, 3);
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    // In a product the right factor acts first, so b turns the vector before a does.
    ExpectNear((a * b) * v, a * (b * v), 1e-4f);
    ExpectNear(Quaternion::Inverse(a) * (a * v), v, 1e-4f);
    EXPECT_NEAR((a * v).magnitude(), v.magnitude(), 1e-4f);
}

TEST(Quaternion, InterpolationAndRotateTowards) {
    Quaternion target = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity, target, 0.5f), Quaternion::Euler(0, 45, 0));
    // A factor of 2 is clamped and stops at the target; the unclamped call below continues to 180
    // degrees.
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity, target, 2.0f), target);
    EXPECT_EQ(Quaternion::SlerpUnclamped(Quaternion::identity, target, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::Lerp(Quaternion::identity, target, 1.0f), target);
    // The short way round even when the target is stored with the other sign.
    Quaternion flipped(-target.x, -target.y, -target.z, -target.w);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::identity, flipped, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 30), Quaternion::Euler(0, 30, 0));
    // A step of 200 degrees is more than the 90 that remain, so it stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 200), target);
}

TEST(Quaternion, NormalizeAndIndexer) {
    Quaternion q(0, 0, 0, 2);
    q.Normalize();
    EXPECT_EQ(q.w, 1.0f);
    // Zero length cannot be divided out, so identity is returned instead of NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    // Indexes follow x, y, z, w, so 3 is the last valid one.
    EXPECT_EQ(q[3], 1.0f);
    EXPECT_THROW(q[4], IndexOutOfRange);
}

}  // namespace
}  // namespace engine
