#pragma once
// The speed tag above a car: a fill that grows while the radar holds the car, then the speed on a
// plate in a traffic-light colour. It keeps its fill for the whole pass.
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Image;
class WorldText;
}  // namespace engine

class PullOverSpeedIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::WorldText> speedText;
    engine::Ref<engine::Image> countDownImg;
    engine::Ref<engine::Image> speedImage;
    bool isOpen = false;
    float countDown = 0.0f;

    bool isIndicatorOpened() const { return isOpen; }

    void ResetIndicator(float speed, engine::Color speedColor);
    void HardResetIndicator();
    void OnInSightCar();
    void CountDownToOpen();
};
