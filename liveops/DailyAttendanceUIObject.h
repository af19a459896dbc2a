#pragma once
// One day cell of the login calendar as the scene wires it.
#include <cstdint>

#include "engine/objects/Ref.h"
#include "liveops/DailyReward.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

struct DailyAttendanceUIObject {
    DailyReward::RewardType containedItem = DailyReward::RewardType::Gold;
    engine::Ref<engine::GameObject> glowAnimation;        // the glow of the day that can be claimed
    engine::Ref<engine::GameObject> collectedStatePanel;  // the claimed overlay
    engine::Ref<engine::GameObject> tutorial;             // the pointer on the day to tap
    engine::Ref<engine::UIText> amountText;
    engine::Ref<engine::UIText> dayText;
    engine::Ref<engine::Image> contentBgImage;
    engine::Ref<engine::Image> itemImage;
    bool isCollected = false;
    bool canCollected = false;
    int32_t amount = 0;
};
