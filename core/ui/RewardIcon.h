#pragma once
// A reward chip: an icon and a count with a suffix.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class UIText;
}  // namespace engine

class RewardIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::UIText> countText;

    void SetRewardIcon(const std::string& icon, int32_t count, const std::string& suffix);
};
