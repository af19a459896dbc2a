/*
 * Float and integer helpers for rounding, clamping, interpolation, angles in degrees and powers of
 * two. The larger ones build on the smaller: Repeat wraps a value into a range, DeltaAngle uses it
 * to find the shortest turn, and the angle versions of Lerp, MoveTowards and SmoothDamp work from
 * that turn. Nothing is stored between calls; SmoothDamp keeps its velocity in a variable the
 * caller owns and must pass back each time.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

// The platform's float -> int cast gives INT32_MIN for NaN and out-of-range values; keep that
// instead of undefined behaviour.
int32_t ToInt(float f) {
    // The negated test also catches NaN, for which both comparisons are false. The upper bound is
    // exclusive because 2147483648 is one above the largest int32_t.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return INT32_MIN;
    return static_cast<int32_t>(f);
}

}  // namespace

float Mathf::Sin(float f) { return std::sin(f); }
float Mathf::Cos(float f) { return std::cos(f); }
float Mathf::Tan(float f) { return std::tan(f); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Abs(float f) { return std::fabs(f); }
// Negating as unsigned avoids signed overflow: INT32_MIN has no positive counterpart and comes
// back unchanged.
int32_t Mathf::Abs(int32_t value) { return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value; }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float p) { return std::log(f) / std::log(p); }
float Mathf::Log10(float f) { return std::log10(f); }

float Mathf::Min(float a, float b) { return a < b ? a : b; }
int32_t Mathf::Min(int32_t a, int32_t b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int32_t Mathf::Max(int32_t a, int32_t b) { return a > b ? a : b; }

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list gives 0, and the check must come before begin() is dereferenced.
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) if (v < m) m = v;
    return m;
}

int32_t Mathf::Min(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 0;
    int32_t m = *values.begin();
    for (int32_t v : values) if (v < m) m = v;
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) if (v > m) m = v;
    return m;
}

int32_t Mathf::Max(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 0;
    int32_t m = *values.begin();
    for (int32_t v : values) if (v > m) m = v;
    return m;
}

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float Mathf::Round(float f) { return std::nearbyint(f); }
int32_t Mathf::RoundToInt(float f) { return ToInt(std::nearbyint(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
int32_t Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int32_t Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }
// Zero counts as positive, so the result is never 0.
float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int32_t Mathf::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Floor, unlike truncation, wraps negative values upwards: -30 with length 360 gives -30 + 360 =
// 330. The clamp catches rounding that would land just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // The wrapped value runs over two lengths and is folded at the middle: with length 3, 4 gives
    // 3 - 1 = 2.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350 the wrapped 340 becomes -20.
    // Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    // A negative maxDelta fails the test above and so moves away from the target.
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach, the target is returned as given, which may be a full turn away from current:
    // 350 towards 10 with a step of 30 gives 10, while a step of 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 for values near 1000. The Epsilon
    // term takes over near zero, where the relative part vanishes and the strict comparison would
    // find 0 unequal to 0.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic is flat at both ends: 0.25 becomes 0.15625, and 0.5 stays 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring with a cubic approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. With maxSpeed 10 and smoothTime 0.5, going from 0 to
    // 100 pulls towards 5 in this step; originalTarget keeps the real goal for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Both comparisons agree only when the output has passed the goal, from below or above, or
        // when current was not below it and the output lands exactly on it.
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moving the target to its nearest equivalent makes the spring take the short way: 350 towards
    // 10 aims at 370. The result is not wrapped back below 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// value & (value - 1) clears the lowest set bit, leaving zero if it was the only one: 8 & 7 is 0,
// 6 & 5 is 4.
bool Mathf::IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }

int32_t Mathf::NextPowerOfTwo(int32_t value) {
    if (value <= 1) return value < 1 ? 0 : 1;
    // Subtracting one first keeps an exact power as it is: 8 becomes 7, the shifts fill the bits
    // below the highest one, and adding one gives 8 again. 5 goes through 4 and 7 to 8.
    uint32_t v = static_cast<uint32_t>(value) - 1;
    v |= v >> 1; v |= v >> 2; v |= v >> 4; v |= v >> 8; v |= v >> 16;
    return static_cast<int32_t>(v + 1);
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
    if (value <= 1) return value < 1 ? 0 : 1;
    int32_t next = NextPowerOfTwo(value);
    int32_t prev = next >> 1;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return (next - value) <= (value - prev) ? next : prev;
}

}  // namespace engine
