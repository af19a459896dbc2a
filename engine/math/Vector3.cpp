/*
 * Implements the 3D vector operations that go beyond simple arithmetic: limiting, measuring
 * angles, projecting, blending and damped following. Methods taking a direction either divide by
 * its length or squared length, or expect a unit vector, as Reflect() does. Near-zero lengths are
 * caught before the divisions and get a defined result. SmoothDamp() keeps no state itself and
 * relies on the velocity the caller passes back in.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Errors.h"

namespace engine {

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw IndexOutOfRange("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }


Vector3 Vector3::normalized() const {
    float mag = magnitude();
    // The cutoff stops noise in a tiny vector from being blown up into an arbitrary direction;
    // callers can test for the zero result.
    return mag > 1e-5f ? *this / mag : zero;
}

void Vector3::Normalize() { *this = normalized(); }

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDist = toTarget.sqrMagnitude();
    // Covers arrival within this step and also the zero distance that the line below would divide
    // by.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + toTarget / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side that axis points to matters, not its length: x to y is +90 about +z and -90
    // about -z.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    // A zero normal defines no plane, so there is nothing to remove and the vector is returned as
    // it is.
    if (sqrMag < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Direction turns at a constant rate while length changes linearly. From (2, 0, 0) to (0, 4, 0) at
// t = 0.5 the length is 3 and the turn 45 degrees, giving about (2.12, 2.12, 0).
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float magA = a.magnitude();
    float magB = b.magnitude();
    // A vector this short has no usable direction, so the blend is linear.
    if (magA < 1e-5f || magB < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / magA;
    Vector3 dirB = b / magB;
    float length = magA + (magB - magA) * t;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float theta = std::acos(dot);
    if (theta < 1e-5f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Turn about the normal of the plane of the two directions; for opposite directions any
    // perpendicular axis will do.
    Vector3 axis = Cross(dirA, dirB);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Picks a helper axis that dirA is not nearly parallel to, so this second cross product
        // cannot vanish as well.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
    }
    axis.Normalize();
    // axis and dirA are perpendicular unit vectors, so ortho is one too, and the cosine and sine
    // mix below stays at unit length.
    Vector3 ortho = Cross(axis, dirA);
    float angle = theta * t;
    Vector3 dir = dirA * std::cos(angle) + ortho * std::sin(angle);
    return dir * length;
}

// Moves current towards target like a critically damped spring. Starting at rest 10 units away
// with smoothTime 1 and deltaTime 0.5, omega is 2, x is 1 and decay 0.3683; one step covers about
// 2.63 units and leaves a speed of about 7.37.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    // target is overwritten below with a nearer point when the distance is clamped, so the real
    // one is saved for the overshoot test.
    Vector3 originalTarget = target;
    // The speed limit applies to the vector's length, not per axis.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Must run before the output is tested, since an overshoot replaces this velocity.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : zero;
    }
    return output;
}

}  // namespace engine
