#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController;

// What an animator plays: a controller, or an override of one that swaps some of its clips.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    std::string name;

    // Every clip the states play, after overrides, in the controller's order.
    virtual std::vector<const AnimationClip*> animationClips() const = 0;
    // The clip played where the controller names `clipName`; null when it has none of that name.
    virtual const AnimationClip* ResolveClip(std::string_view clipName) const = 0;
    // The layers, states and parameters.
    virtual const AnimatorController* sourceController() const = 0;
    // Moves on whenever a clip name may resolve differently (a clip added, an override set or
    // removed), so an animator resolves its states' clips once and again only after a change.
    virtual uint64_t clipRevision() const = 0;
};

}  // namespace engine
