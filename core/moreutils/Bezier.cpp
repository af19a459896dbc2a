/*
 * Places samples along a cubic curve by length instead of by parameter. A first pass fills a table
 * of running lengths at equal parameter steps; a second pass finds the table interval holding each
 * wanted length and interpolates inside it to get the parameter to evaluate.
 */
#include "core/moreutils/Bezier.h"

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace MoreUtils {

using engine::Vector3;

namespace {
// The index is checked because the search below can return the last entry, whose successor does
// not exist; that case throws instead of reading past the table.
float At(const std::vector<float>& values, int index) {
    if (index < 0 || static_cast<size_t>(index) >= values.size())
        throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    return values[static_cast<size_t>(index)];
}
}  // namespace

Vector3 Bezier::InterpolateCubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The four weights add up to 1; t = 0 gives exactly p0 and t = 1 exactly p3.
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// Finds the first interval whose upper end reaches the target. With lengths 0, 2, 6, 10 and target
// 5 the result is 1, the interval from 2 to 6.
int Bezier::FindArcLengthIndex(const std::vector<float>& arcLengths, float targetArcLength) {
    const int count = static_cast<int>(arcLengths.size());
    for (int j = 0; j <= count - 2; ++j)
        if (arcLengths[static_cast<size_t>(j + 1)] >= targetArcLength) return j;
    return count - 1;
}

float Bezier::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // Linear and not clamped: 5 in the range 2 to 6 maps to 0.75 in 0 to 1, and 8 would map to
    // 1.5.
    return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
}

std::optional<std::vector<Vector3>> Bezier::ComputeUniformCubicBezierCurve(const std::vector<Vector3>& points,
                                                                            int numSamples) {
    if (points.size() != 4) {
        engine::Debug::LogWarning("Cubic Bezier curve requires exactly 4 points");
        return std::nullopt;
    }
    std::vector<Vector3> samples;
    // A count of zero or less gives an empty list, which callers can tell apart from the empty
    // optional for wrong points.
    if (numSamples <= 0) return samples;
    auto curve = [&](float t) { return InterpolateCubicBezier(points[0], points[1], points[2], points[3], t); };
    const float last = static_cast<float>(numSamples - 1);

    std::vector<float> arcLengths(static_cast<size_t>(numSamples), 0.0f);
    for (int i = 1; i < numSamples; ++i) {
        const float u = static_cast<float>(i) / last;
        arcLengths[static_cast<size_t>(i)] = arcLengths[static_cast<size_t>(i - 1)] + Vector3::Distance(curve(u), curve(u - 0.01f));
    }
    const float total = arcLengths.back();
    samples.reserve(static_cast<size_t>(numSamples));
    for (int i = 0; i < numSamples; ++i) {
        const float target = total * static_cast<float>(i) / last;
        const int j = FindArcLengthIndex(arcLengths, target);
        const float lo = At(arcLengths, j), hi = At(arcLengths, j + 1);
        // Interval start plus the fraction inside it: four samples, j = 1 and a fraction of 0.75
        // give t = 1/3 + 0.75/3, about 0.583.
        const float t = static_cast<float>(j) / last + (1.0f / last) * Remap(target, lo, hi, 0.0f, 1.0f);
        samples.push_back(curve(t));
    }
    return samples;
}

}  // namespace MoreUtils
