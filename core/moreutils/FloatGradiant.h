#pragma once
// A piecewise-linear curve over float keys kept in ascending key order.
#include <optional>
#include <vector>

#include "core/moreutils/FloatKeyValue.h"

namespace MoreUtils {

class FloatGradiant {
public:
    // Absent until the first key is inserted.
    std::optional<std::vector<FloatKeyValue>> keyValues;

    // Appends the key and, when there were keys before, sorts them by key (equal keys in no fixed order).
    void InsertKey(FloatKeyValue newKeyValue);
    // Linear between the last key at or below `percent` and the next; the last key's value past it;
    // 0 below the first key or without keys.
    float GetInterpolatedValue(float percent) const;
};

}  // namespace MoreUtils
