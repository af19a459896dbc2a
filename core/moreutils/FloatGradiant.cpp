/*
 * Keeps a curve's keys in ascending order as they are inserted, so that reading can scan back from
 * the end and blend between two neighbours.
 */
#include "core/moreutils/FloatGradiant.h"

#include <algorithm>

#include "core/moreutils/FloatKeyValueComparer.h"

namespace MoreUtils {

void FloatGradiant::InsertKey(FloatKeyValue newKeyValue) {
    if (!keyValues) keyValues.emplace();
    const bool hadKeys = !keyValues->empty();
    keyValues->push_back(newKeyValue);
    if (hadKeys) std::sort(keyValues->begin(), keyValues->end(), FloatKeyValueComparer());
}

float FloatGradiant::GetInterpolatedValue(float percent) const {
    if (!keyValues || keyValues->empty()) return 0.0f;
    const auto& keys = *keyValues;
    // The first key at or below `percent` starts the segment. With keys (0, 0) and (10, 5),
    // percent 4 skips key 10, and r = 0.4 gives 2.
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i].key > percent) continue;
        if (i + 1 == keys.size()) return keys[i].value;
        const FloatKeyValue& a = keys[i];
        const FloatKeyValue& b = keys[i + 1];
        float r = b.key == a.key ? 0.0f : (percent - a.key) / (b.key - a.key);
        r = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
        return a.value + (b.value - a.value) * r;
    }
    return 0.0f;
}

}  // namespace MoreUtils
