#pragma once
// The bar over a bot: hidden from the spawn until the first hit, then drained in 0.2 s to each
// new health fraction. Once empty (or closed) it stays as it is until the next spawn.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Rescue {

class EnemyHealthBar : public engine::Behaviour {
public:
    static constexpr float kDrainSeconds = 0.2f;

    engine::Ref<engine::GameObject> fillImgParent;
    engine::Ref<engine::Image> fillImage;
    bool isActive = false;

    void ResetSystem();
    void ChangeFillAmount(float fillAmount);
    void OpenHpBar();
    void CloseHpBar();

private:
    engine::Tween decreaseHealthTween;
};

}  // namespace Rescue
