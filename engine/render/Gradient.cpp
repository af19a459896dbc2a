/*
 * Stores colour and alpha keys sorted by time and blends each list separately, so the two may have
 * different counts and times.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The keys' value at `time`: held before the first and after the last, linear in between.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value none, Get get) {
    if (keys.empty()) return none;
    // These two exits leave a time strictly between the first and last key, so the search below
    // always finds a key with a neighbour before it.
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    auto upper = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(upper - 1);
    const Key& b = *upper;
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with time 0.3 give s = 0.25, a quarter of the way from a to b.
    const float s = span > 0.0f ? (time - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * s;
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Blend(colorKeys_, time, Color::white, [](const GradientColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys blended to.
    rgb.a = Blend(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return rgb;
}

}  // namespace engine
