#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace MoreUtils {

// Samples a uniform Catmull-Rom spline through a point list.
class CatmullRom {
public:
    // numSamples points evenly spaced in the curve parameter over the n - 3 segments, from the second
    // point to the second-to-last. Nothing, after a warning, for fewer than 4 points.
    static std::optional<std::vector<engine::Vector3>> ComputeCatmullRomSpline(const std::vector<engine::Vector3>& points,
                                                                               int numSamples);
};

}  // namespace MoreUtils
