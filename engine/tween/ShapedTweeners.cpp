/*
 * Computes the offsets that punch and shake tweeners add to their start value, plus the rounding
 * used for snapping. SwingCount fixes the number of swings first. PunchWave is then a plain
 * formula evaluated on each render, while ShakePoints draws random turning points once at startup
 * and AlongPath only interpolates between them, so a shake repeats the same path on each loop.
 */
#include "engine/tween/ShapedTweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace engine::tween_shape {

namespace {
constexpr float kPi = 3.14159265358979f;

Vector3 Mask(Vector3 v, Vector3 strength) {
    return {strength.x != 0.0f ? v.x : 0.0f, strength.y != 0.0f ? v.y : 0.0f, strength.z != 0.0f ? v.z : 0.0f};
}

// A random unit vector within the axes the shake uses.
Vector3 RandomDirection(RandomSource& random, Vector3 strength) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        Vector3 d = Mask(random.onUnitSphere(), strength).normalized();
        if (d != Vector3::zero) return d;
    }
    return Mask(Vector3::one, strength).normalized();
}
}  // namespace

// The cap of 10000 is applied while the count is still a double, because casting a value too large
// for int is undefined. 20 per second over 0.5 s gives 10; the minimum covers a zero duration.
int SwingCount(float perSecond, double seconds, int minimum) {
    double count = std::nearbyint(static_cast<double>(perSecond) * seconds);
    return std::max(minimum, static_cast<int>(std::min(count, 10000.0)));
}

// With p = 0.375 and 4 swings, u = 1.5, which is half way through swing 1: decay 0.75, sine 1,
// result -0.75 * elasticity.
float PunchWave(float p, int swings, float elasticity) {
    if (!(p > 0.0f) || p >= 1.0f) return 0.0f;
    float u = p * static_cast<float>(swings);
    int k = std::min(static_cast<int>(u), swings - 1);
    float f = u - static_cast<float>(k);
    float decay = 1.0f - static_cast<float>(k) / static_cast<float>(swings);
    float side = (k % 2 == 0) ? 1.0f : -elasticity;
    return decay * side * std::sin(kPi * f);
}

std::vector<Vector3> ShakePoints(int count, Vector3 strength, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    RandomSource& random = Random::Shared();
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float maxTurn = mode == ShakeRandomnessMode::Harmonic ? randomness * 0.25f : randomness;
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    Vector3 direction = RandomDirection(random, strength);
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            // Swing back past the start, turned off the straight line by up to maxTurn degrees.
            Vector3 back = -direction;
            Vector3 axis = Vector3::Cross(back, random.onUnitSphere()).normalized();
            Vector3 turned = axis == Vector3::zero ? back : Quaternion::AngleAxis(random.Range(-maxTurn, maxTurn), axis) * back;
            // The turn can leave the axes the shake uses, so the result is masked and brought back
            // to unit length; if nothing remains, the plain reversal stands.
            Vector3 masked = Mask(turned, strength).normalized();
            direction = masked == Vector3::zero ? back : masked;
        }
        float fade = fadeOut ? static_cast<float>(count - k) / static_cast<float>(count) : 1.0f;
        points.push_back(Vector3::Scale(direction, strength) * fade);
    }
    return points;
}

Vector3 AlongPath(const std::vector<Vector3>& points, float p) {
    if (points.empty() || !(p > 0.0f) || p >= 1.0f) return Vector3::zero;
    const int legs = static_cast<int>(points.size()) + 1;
    float u = p * static_cast<float>(legs);
    int leg = std::min(static_cast<int>(u), legs - 1);
    float f = u - static_cast<float>(leg);
    Vector3 from = leg == 0 ? Vector3::zero : points[static_cast<size_t>(leg - 1)];
    Vector3 to = leg == legs - 1 ? Vector3::zero : points[static_cast<size_t>(leg)];
    return Vector3::LerpUnclamped(from, to, f);
}

Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

}  // namespace engine::tween_shape
