#pragma once
// One icon-and-number pair of the ad ladder's contents bubble.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class UIText;
}  // namespace engine

class AdLadderRewardIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::UIText> countText;

    // The picture, and the plain count followed by `suffix`.
    void SetRewardIcon(const std::string& sprite, int32_t count, const std::string& suffix);
};
