/*
 * Layers named clip replacements over another controller, which the constructor requires to be
 * non-null so that the other methods can use it unchecked. Lookups try the overrides first and
 * then fall through to the base, while states and parameters always come from the base. Each edit
 * advances a revision counter that tells animators to resolve their clips again.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Errors.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller)
    : base_(std::move(controller)) {
    if (!base_) throw ArgumentError("An override controller needs a controller to override.");
}

void AnimatorOverrideController::SetClip(std::string_view originalClipName, AnimationClip clip) {
    // Advances even when a clip is replaced in place: the stored clip keeps its address, so
    // comparing pointers would not reveal the change.
    ++revision_;
    for (auto& o : overrides_)
        if (o.original == originalClipName) {
            o.clip = std::move(clip);
            return;
        }
    overrides_.push_back({std::string(originalClipName), std::move(clip)});
}

void AnimatorOverrideController::RemoveOverride(std::string_view originalClipName) {
    // Erasing can move or destroy stored clips, so pointers obtained from ResolveClip earlier must
    // be fetched again.
    ++revision_;
    overrides_.erase(std::remove_if(overrides_.begin(), overrides_.end(),
                                    [&](const Override& o) { return o.original == originalClipName; }),
                     overrides_.end());
}

const AnimationClip* AnimatorOverrideController::ResolveClip(std::string_view clipName) const {
    for (const auto& o : overrides_)
        if (o.original == clipName) return &o.clip;
    return base_->ResolveClip(clipName);
}

std::vector<const AnimationClip*> AnimatorOverrideController::animationClips() const {
    std::vector<const AnimationClip*> out;
    for (const AnimationClip* original : base_->animationClips()) out.push_back(ResolveClip(original->name));
    return out;
}

const AnimatorController* AnimatorOverrideController::sourceController() const { return base_->sourceController(); }

}  // namespace engine
