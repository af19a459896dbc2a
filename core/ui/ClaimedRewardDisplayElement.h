#pragma once
// A reward chip that flies off: icon and amount, a punch, then a rise and fade, then it is destroyed.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
class UIText;
}  // namespace engine

class ClaimedRewardDisplayElement : public engine::Behaviour {
public:
    static constexpr float kPunchSeconds = 0.4f;
    static constexpr float kRiseSeconds = 0.9f;
    static constexpr float kDestroyDelay = 0.6f;

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::UIText> amountText;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    engine::Ref<engine::Transform> moveParent;

    void OnDisable() override;
    void Setup(const std::string& rewardSprite, int32_t amount);
};
