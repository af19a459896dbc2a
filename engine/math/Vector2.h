/*
 * Defines a small value type of two floats whose simple arithmetic is constexpr and inline, while
 * the operations needing square roots or trigonometry are only declared here. Operators take and
 * return vectors by value, so only the compound assignments and the mutating members change an
 * existing vector. The named constants are declared inside the type and defined after it.
 */
#pragma once
// A 2D vector with the game engine's semantics: == is approximate, normalized() of a tiny vector is
// zero, Lerp clamps t.
#include <limits>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // 0 is x, 1 is y; anything else throws IndexOutOfRange.
    float& operator[](int index);
    // Returns a copy, so elements of a const vector cannot be assigned through it.
    float operator[](int index) const;

    // These can only be declared here, because the type is still incomplete inside its own body;
    // the inline constexpr definitions at the end supply the values.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    float magnitude() const;
    // Avoids the square root, so prefer it for comparing lengths, against a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;  // zero when magnitude <= 1e-5
    void Normalize();
    void Set(float newX, float newY) { x = newX; y = newY; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // t outside [0, 1] extrapolates: from (0, 0) to (2, 4), t = 1.5 gives (3, 6).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Shortens only: a vector already within maxLength comes back unchanged.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static float Angle(Vector2 from, Vector2 to);  // degrees, [0, 180]
    // Positive when the turn from `from` to `to` is counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // The normal must have unit length, since the formula does not divide by its squared length.
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // currentVelocity is both read and written, so the caller must keep one variable per smoothed
    // value and pass it again on the next step.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // Does not test for zero; normalized() checks the length before it divides.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
// Component-wise, as the engine's Vector2 * Vector2.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Approximate: the squared distance is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Defined through ==, so vectors closer than about 1e-5 are not unequal. Such closeness does not
// chain: a may equal b and b equal c while a differs from c.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace engine
