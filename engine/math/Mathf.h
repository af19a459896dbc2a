#pragma once
// Single-precision scalar helpers with the game engine's conventions (Sign(0) = 1, halves round to
// even, Lerp clamps t). Everything stays in float where the game computes in float.
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // Smallest positive denormal, as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Sqrt(float f);
    static float Abs(float f);
    static int32_t Abs(int32_t value);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float p);
    static float Log10(float f);

    static float Min(float a, float b);
    static float Min(std::initializer_list<float> values);  // 0 for an empty list
    static int32_t Min(int32_t a, int32_t b);
    static int32_t Min(std::initializer_list<int32_t> values);
    static float Max(float a, float b);
    static float Max(std::initializer_list<float> values);
    static int32_t Max(int32_t a, int32_t b);
    static int32_t Max(std::initializer_list<int32_t> values);

    // Halves go to the even neighbour (2.5 -> 2, -0.5 -> -0).
    static float Round(float f);
    static int32_t RoundToInt(float f);
    static float Floor(float f);
    static int32_t FloorToInt(float f);
    static float Ceil(float f);
    static int32_t CeilToInt(float f);
    // 1 for zero and positive values, -1 for negative.
    static float Sign(float f);

    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);  // clamped; 0 when a == b
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float DeltaAngle(float current, float target);  // shortest signed difference, (-180, 180]
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
    static float SmoothStep(float from, float to, float t);
    // The critically damped spring; deltaTime is explicit because math does not see the frame clock.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static bool IsPowerOfTwo(int32_t value);
    static int32_t NextPowerOfTwo(int32_t value);
    static int32_t ClosestPowerOfTwo(int32_t value);
};

}  // namespace engine
