#pragma once
// A clip as the animator sees it, and the clip-info records the animator hands out for a layer.
#include <string>

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds at speed 1
};

// `clip` points into the animator's own state list and stays valid while the animator lives.
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace engine
