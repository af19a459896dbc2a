#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace MoreUtils {

// Samples a cubic Bezier curve evenly by arc length.
class Bezier {
public:
    // numSamples points from the first control point to the last. Nothing, after a warning, unless
    // exactly 4 control points are given.
    static std::optional<std::vector<engine::Vector3>> ComputeUniformCubicBezierCurve(
        const std::vector<engine::Vector3>& points, int numSamples);

private:
    static engine::Vector3 InterpolateCubicBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                  engine::Vector3 p3, float t);
    static int FindArcLengthIndex(const std::vector<float>& arcLengths, float targetArcLength);
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
};

}  // namespace MoreUtils
