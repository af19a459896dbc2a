#pragma once
#include "core/moreutils/FloatKeyValue.h"

namespace MoreUtils {

// Orders keys by key alone; values are ignored.
class FloatKeyValueComparer {
public:
    // -1 when x's key is smaller, 1 when larger, 0 when equal.
    int Compare(const FloatKeyValue& x, const FloatKeyValue& y) const {
        if (x.key < y.key) return -1;
        if (x.key > y.key) return 1;
        return 0;
    }
    // For the standard sorts.
    bool operator()(const FloatKeyValue& x, const FloatKeyValue& y) const { return Compare(x, y) < 0; }
};

}  // namespace MoreUtils
