#pragma once
// A colour along 0..1, as lines, trails and particles colour themselves: colour keys (RGB) and alpha
// keys, each blended linearly between its neighbours and held beyond the first and the last key.
// Without keys of a kind the gradient is white, respectively opaque.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // the alpha channel is not used: alpha keys carry it
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

class Gradient {
public:
    // Keys are kept in time order (stable for equal times).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
