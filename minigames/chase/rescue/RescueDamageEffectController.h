#pragma once
// The screen's hurt effects when the officer is hit: a red flash and screen cracks that pile up
// one per hit; once every crack shows, the oldest is shown anew.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class RescueDamageEffectController : public engine::Behaviour {
public:
    static constexpr const char* kRadState = "A_RadFadeOut";

    std::vector<engine::Ref<engine::GameObject>> crackObjects;
    engine::Ref<engine::Animator> radAnimator;
    int radAnimID = 0;
    int32_t crackCounter = 0;
    // The red flash overlay; the animator's own object when left empty.
    engine::Ref<engine::GameObject> radObject;

    void Awake() override { InitDamageEffects(); }
    void InitDamageEffects();
    void ResetDamageEffects();
    void OnDamaged();
};
