/*
 * Walks a spline by mapping each sample to a segment and a local position within it, then blending
 * the four points around that segment. Segment d runs from points[d + 1] to points[d + 2], so the
 * very first and last points only shape the curve.
 */
#include "core/moreutils/CatmullRom.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace MoreUtils {

using engine::Vector3;

std::optional<std::vector<Vector3>> CatmullRom::ComputeCatmullRomSpline(const std::vector<Vector3>& points,
                                                                         int numSamples) {
    if (points.size() < 4) {
        engine::Debug::LogWarning("Catmull-Rom spline requires at least 4 points");
        return std::nullopt;
    }
    std::vector<Vector3> samples;
    if (numSamples <= 0) return samples;
    const int n = static_cast<int>(points.size());
    const int segments = n - 3;
    samples.reserve(static_cast<size_t>(numSamples));
    for (int i = 0; i < numSamples; ++i) {
        // Spread over the segments that exist, so the last sample is the end of the last segment.
        const float u = static_cast<float>(i) / static_cast<float>(numSamples - 1);
        // With 6 points there are 3 segments; u = 0.5 gives g = 1.5, so segment 1 at s = 0.5.
        const float g = u * static_cast<float>(segments);
        // At u = 1 the floor equals the segment count; clamping it selects the last segment with s
        // = 1 and keeps d + 3 inside the list.
        const int d = engine::Mathf::Clamp(engine::Mathf::FloorToInt(g), 0, segments - 1);
        const float s = g - static_cast<float>(d);
        const Vector3 p0 = points[static_cast<size_t>(d)], p1 = points[static_cast<size_t>(d + 1)];
        const Vector3 p2 = points[static_cast<size_t>(d + 2)], p3 = points[static_cast<size_t>(d + 3)];
        const float s2 = s * s, s3 = s2 * s;
        // At s = 0 the sum reduces to p1 and at s = 1 to p2, so neighbouring segments meet.
        samples.push_back((p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
                           (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
                          0.5f);
    }
    return samples;
}

}  // namespace MoreUtils
