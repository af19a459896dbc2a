/*
 * Generates a repeatable stream from four 32-bit words and shapes it into ranges, points and
 * rotations. Everything draws through NextUInt(), so the number and order of draws in each method
 * are part of the sequence a seed produces. The shared source is created on first use with seed 0.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

RandomSource::RandomSource() { InitState(0); }

RandomSource::RandomSource(int32_t seed) { InitState(seed); }

void RandomSource::InitState(int32_t seed) {
    // Each word follows from the previous by the Mersenne Twister's initialisation step, so no
    // seed gives the all-zero state xorshift cannot leave.
    constexpr uint32_t kMultiplier = 1812433253u;
    // Seed 0 gives s0 = 0 but s1 = 1, so the state is still not all zero.
    state_.s0 = static_cast<uint32_t>(seed);
    state_.s1 = state_.s0 * kMultiplier + 1u;
    state_.s2 = state_.s1 * kMultiplier + 1u;
    state_.s3 = state_.s2 * kMultiplier + 1u;
}

uint32_t RandomSource::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
    // Equal bounds return without a draw, so the state does not advance, and the modulo by zero is
    // avoided.
    if (min == max) return min;
    // Unsigned arithmetic keeps the full int range well defined.
    if (max > min) {
        uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
        // With Range(3, 7) the span is 4, and a raw output of 10 gives 3 + 2 = 5.
        return static_cast<int32_t>(static_cast<uint32_t>(min) + NextUInt() % span);
    }
    uint32_t span = static_cast<uint32_t>(min) - static_cast<uint32_t>(max);
    return static_cast<int32_t>(static_cast<uint32_t>(min) - NextUInt() % span);
}

// Keeps 23 bits and divides by the largest 23-bit value, so both 0 and 1 can occur.
float RandomSource::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomSource::Range(float min, float max) { return Mathf::LerpUnclamped(min, max, value()); }

Vector2 RandomSource::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the square root keeps points from crowding the
    // centre: a draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomSource::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z with a uniform angle is
    // even over the surface.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomSource::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so a draw of 0.125 maps to 0.5.
    return direction * std::cbrt(value());
}

Quaternion RandomSource::rotation() {
    // Uniform over rotations (Shoemake's subgroup method).
    float u1 = value(), u2 = value(), u3 = value();
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
    return Quaternion(a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)).normalized();
}

RandomSource& Random::Shared() {
    static RandomSource source;
    return source;
}

}  // namespace engine
