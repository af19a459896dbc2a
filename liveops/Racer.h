#pragma once
// One row of the race panel: a racer's bar, medal, level text and the mark on the player's row.
#include <cstdint>

#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class UIText;
}  // namespace engine

namespace RaceEvent {

struct Racer {
    engine::Ref<engine::Slider> slider;  // 0 to 1
    engine::Ref<engine::Image> medalImg;
    engine::Ref<engine::UIText> levelTxt;
    engine::Tween twe;  // the running bar tween, if any
    engine::Ref<engine::GameObject> youObj;
    bool isYou = false;
    int32_t currentLevelIndex = 0;  // levels this racer has finished
};

}  // namespace RaceEvent
