/*
 * Holds three floats and the arithmetic on them as a small value type. Vectors are passed by
 * value, apart from SmoothDamp's currentVelocity; Set, Normalize() and the compound operators
 * change the object itself, while the free operators return a new one. The one-line operations are
 * defined here and the longer ones only declared. Both magnitude() and == are built on
 * sqrMagnitude(), so a change there reaches lengths and comparisons alike.
 */
#pragma once
// A 3D vector with the game engine's semantics: left-handed, forward is +z, == is approximate,
// normalized() of a tiny vector is zero, Lerp clamps t.
#include <cmath>
#include <limits>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Not explicit, so functions can return a braced list such as {x, y, z}. With two values, z is
    // 0.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Vector2 -> Vector3 keeps x, y and puts z (0 unless given).
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    // Vector3 -> Vector2 drops z.
    constexpr Vector2 ToVector2() const { return {x, y}; }

    // 0 is x, 1 is y, 2 is z; anything else throws IndexOutOfRange.
    float& operator[](int index);
    float operator[](int index) const;

    // Only declared const here, because the struct is still incomplete at this point and cannot
    // have a constexpr member of its own type. The definitions after the struct add constexpr.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Saves the square root when lengths are only compared; the limit must then be squared too.
    // For (1, 2, 2) this is 9, while magnitude() is 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;  // zero when magnitude <= 1e-5
    void Normalize();
    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(right, up) is (0, 0, 1), which is forward,
    // and Cross(up, right) is back. Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t is used as given, so values outside 0 to 1 extrapolate: from x = 2 to x = 6, t = 1.5 gives
    // 2 + 4 * 1.5 = 8.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static float Angle(Vector3 from, Vector3 to);  // degrees, [0, 180]
    // Angle from `from` to `to`, negative when the turn is clockwise seen along `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // Turns the direction and interpolates the length (t clamped).
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // currentVelocity is a mutable reference, so the caller has to supply a variable that the call
    // may change.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    // There is no check for zero: under IEEE rules d = 0 turns nonzero components into infinities
    // and zero components into NaN.
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Negates the approximate ==, whose limit is a distance of 1e-5. That relation is not transitive:
// x values of 0, 0.000008 and 0.000016 match from neighbour to neighbour, yet the first and last
// differ, so it does not suit hashing or ordering. A NaN component makes two vectors unequal.
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

// inline lets several source files include these definitions and still share one object for each
// constant, and constexpr fixes the values before any dynamic initialisation runs.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace engine
