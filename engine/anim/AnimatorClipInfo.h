#pragma once
#include "engine/anim/AnimationClip.h"

namespace engine {

// A clip a layer is playing and its share of the blend. `clip` points into the animator's controller
// and stays valid while the animator keeps that controller.
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace engine
