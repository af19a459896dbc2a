#pragma once

namespace MoreUtils {

// A key of a FloatGradiant: a position on the curve and the value there.
struct FloatKeyValue {
    float key = 0.0f;
    float value = 0.0f;

    FloatKeyValue() = default;
    FloatKeyValue(float key_, float value_) : key(key_), value(value_) {}
};

}  // namespace MoreUtils
