/*
 * Holds four floats with component-wise arithmetic, all of it defined in the header. Conversions
 * to and from the shorter vectors pad with zeros or drop components. Lengths, distances,
 * normalising, == and MoveTowards all go through sqrMagnitude(), so the four-component sum of
 * squares is written in one place. Lerp only clamps t and leaves the blending to LerpUnclamped.
 */
#pragma once
// A 4D vector with the same conventions as Vector3 (approximate ==, tiny vectors normalise to zero).
#include <cmath>
#include <limits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Errors.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w is 0 unless given, and explicit keeps a Vector3 from turning into a Vector4 unnoticed.
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(Vector2 v, float z_ = 0.0f, float w_ = 0.0f) : x(v.x), y(v.y), z(z_), w(w_) {}
    // Drops w without dividing by it, so a caller with homogeneous coordinates has to do that
    // division first.
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    constexpr Vector2 ToVector2() const { return {x, y}; }

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: throw IndexOutOfRange("Invalid Vector4 index!");
        }
    }
    // Reuses the switch above, so both overloads accept 0 to 3 and throw alike. The cast does not
    // let a const vector be changed, since the component is returned by value.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const {
        float mag = magnitude();
        // The test is written as "greater than" so that a NaN length also takes the zero branch.
        // It keeps the division away from zero and near-zero lengths.
        return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : Vector4();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // Limits t to 0 to 1 first: -0.5 becomes 0 and 1.7 becomes 1. A NaN fails both comparisons
        // and passes through to the result.
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Works on each component separately, so the result may equal neither input: (1, 5, 0, 0) and
    // (3, 2, 0, 0) give (1, 2, 0, 0). When one of two components is NaN, fmin picks the other.
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
    }
    // Steps at most maxDistanceDelta along the straight line and never overshoots the target. From
    // zero to (3, 4, 0, 0) with a step of 2, the distance is 5, the scale 0.4 and the result (1.2,
    // 1.6, 0, 0). A negative step moves away from the target.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 to(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
        float sqrDist = to.sqrMagnitude();
        // The sign test matters because squaring loses it: at distance 5, a step of -10 would
        // otherwise pass as 25 <= 100 and jump to the target. The zero test keeps a negative step
        // from dividing by zero below.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // The square root is taken only here, once it is known that the target is out of reach or
        // the step is negative.
        float scale = maxDistanceDelta / std::sqrt(sqrDist);
        return {current.x + to.x * scale, current.y + to.y * scale, current.z + to.z * scale,
                current.w + to.w * scale};
    }

    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float d) { x *= d; y *= d; z *= d; w *= d; return *this; }
    constexpr Vector4& operator/=(float d) { x /= d; y /= d; z /= d; w /= d; return *this; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

// Defined after the struct because a constexpr object needs its complete type; inline allows the
// header in several source files.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

}  // namespace engine
