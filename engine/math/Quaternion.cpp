/*
 * Builds, converts and blends rotations held as four floats, where the vector part is an axis
 * scaled by the sine of half the angle and w is the cosine of that half angle. Most trigonometry
 * runs in double and is narrowed to float at the end, and blends finish through normalized() so
 * that rounding does not build up. Because q and -q describe one rotation, comparisons take the
 * absolute dot product and blends flip one operand when the dot is negative. Degenerate directions
 * fall back to identity or to a substitute axis.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// The dot of two unit quaternions is the cosine of half the angle between them, so this threshold
// treats rotations closer than about 0.16 degrees as equal. Callers take the absolute value first.
bool SameRotationDot(float dot) { return dot > 1.0f - 1e-6f; }

// fmod keeps the sign of its first argument, so -390 becomes -30 and then 330.
double WrapDegrees(double angle) {
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0) angle += 360.0;
    // -1e-12 wraps to 360 after the addition; keep the result inside [0, 360).
    if (angle >= 360.0) angle -= 360.0;
    return angle;
}

// Columns are the images of x, y and z.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch divides by four times the component it computes first, and the tests pick a
    // component that is not near zero. A half turn about y has diagonal (-1, 1, -1): the trace is
    // -1, m11 is largest, s is 4 and qy is 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw))
        .normalized();
}

}  // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw IndexOutOfRange("Invalid Quaternion index!");
    }
}

// The cast lets both overloads share one switch and one range check; nothing is written through
// it.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion stores half angles: Euler(0, 90, 0) uses 45 degrees and gives (0, 0.7071, 0,
    // 0.7071).
    double hx = xDegrees * kDeg2Rad * 0.5, hy = yDegrees * kDeg2Rad * 0.5, hz = zDegrees * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ expanded: Z is applied first, then X, then Y.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    // Dividing by the length lets a quaternion that has drifted from unit length still give proper
    // matrix entries; a zero one reads as zero angles.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0.0) return Vector3::zero;
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // The rotation matrix R = Ry * Rx * Rz; only the entries the angles come from.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m01 = 2.0 * (qx * qy - qw * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // In this matrix m10 and m11 are cos(X) times the sine and cosine of Z, so their length is
    // |cos(X)|. X therefore lies within 90 degrees of zero before wrapping, and Euler(120, 0, 0)
    // reads back as (60, 180, 180), the same rotation.
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ax, ay, az;
    if (cosX > 1e-4) {
        ax = std::atan2(-m12, cosX);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so put it all in Y.
        az = 0.0;
        // m12 is -sin(X), so a negative value means X is +90 and only Y - Z can be recovered:
        // Euler(90, 50, 20) reads back as (90, 30, 0). At -90 it is Y + Z.
        if (m12 < 0.0) {
            ax = 3.14159265358979323846 / 2.0;
            ay = std::atan2(m01, m00);
        } else {
            ax = -3.14159265358979323846 / 2.0;
            ay = std::atan2(-m01, m00);
        }
    }
    return {static_cast<float>(WrapDegrees(ax * kRad2Deg)), static_cast<float>(WrapDegrees(ay * kRad2Deg)),
            static_cast<float>(WrapDegrees(az * kRad2Deg))};
}

Quaternion Quaternion::normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    // A zero quaternion has no direction to keep, so it becomes identity instead of dividing by
    // zero.
    if (mag < Mathf::Epsilon) return identity;
    return {x / mag, y / mag, z / mag, w / mag};
}

void Quaternion::Normalize() { *this = normalized(); }

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can leave w just outside [-1, 1], where acos would return NaN.
    double w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    // For a unit quaternion this is the length of the vector part, so dividing by it yields a unit
    // axis. Near zero the axis is undefined and x stands in.
    double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        axis = Vector3::right;
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    double half = angleDegrees * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    // up x forward gives the right-hand column; with forward z and up y it is +x. It vanishes when
    // the two are parallel, which leaves the roll undefined.
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, f);
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 f = fromDirection.normalized();
    Vector3 t = toDirection.normalized();
    if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity;
    // For opposite directions the cross product vanishes and s below approaches zero, so any
    // perpendicular axis serves for the half turn. Crossing with right fails when f lies along x,
    // hence the second try with up.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(f, Vector3::right);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(f, Vector3::up);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // s is twice the cosine of half the angle, which turns the cross product into axis times sine
    // of the half angle. At 90 degrees d is 0, s is 1.4142 and w is 0.7071.
    float s = std::sqrt((1.0f + d) * 2.0f);
    return Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f).normalized();
}


float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return SameRotationDot(dot) ? 0.0f : static_cast<float>(std::acos(dot) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = Dot(a, b);
    // Take the short way round.
    if (dot < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa, wb;
    // Close to parallel, sin(theta) tends to zero and the division loses precision, so plain
    // linear weights are used; the normalisation afterwards restores unit length.
    if (dot > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(dot);
        double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w))
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Blends along the straight chord after choosing the nearer of b and -b. It is cheaper than
    // the spherical form, but the turning speed varies with t.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Guards the division below and lands exactly on the target once Angle() snaps to zero. For 90
    // degrees apart and a 30 degree limit, t is 1/3; a negative limit turns away from the target.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

bool operator==(Quaternion a, Quaternion b) { return SameRotationDot(std::fabs(Quaternion::Dot(a, b))); }

}  // namespace engine
