#pragma once
// A controller that plays another's states with some clips swapped, by the original clip's name.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"

namespace engine {

class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }

    // Plays `clip` wherever the base plays `originalClipName`; replaces an earlier override of it.
    void SetClip(std::string_view originalClipName, AnimationClip clip);
    // Back to the original clip.
    void RemoveOverride(std::string_view originalClipName);
    // The clip played for the original name: the override, or the original.
    const AnimationClip* GetClip(std::string_view originalClipName) const { return ResolveClip(originalClipName); }
    int overridesCount() const { return static_cast<int>(overrides_.size()); }

    std::vector<const AnimationClip*> animationClips() const override;
    const AnimationClip* ResolveClip(std::string_view clipName) const override;
    const AnimatorController* sourceController() const override;
    // Its own changes plus the base's: both only grow, so any change moves the sum.
    uint64_t clipRevision() const override { return revision_ + base_->clipRevision(); }

private:
    struct Override {
        std::string original;
        AnimationClip clip;
    };
    std::shared_ptr<RuntimeAnimatorController> base_;
    std::deque<Override> overrides_;
    uint64_t revision_ = 0;
};

}  // namespace engine
