#pragma once
// The pepper spray: the player holds the can on the suspect; three seconds of spraying in total
// (across releases) subdue him. While spraying the suspect cannot swing his knife.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/fightkit/FightToolBase.h"

namespace engine {
class ParticleSystem;
}

class PepperGasManager : public FightToolBase {
public:
    enum class HitCoordinate : int32_t { ZY = 0, XY = 1 };

    static constexpr int32_t kHitAim = 3;

    // Editor-set.
    engine::Ref<engine::Transform> sprayTra;
    engine::Ref<engine::ParticleSystem> sprayEffect;
    HitCoordinate hitCoordinate = HitCoordinate::ZY;
    float _xMin = -7.19f, _xMax = -6.04f, _yMin = 0.333f, _yMax = 1.6f;  // world coordinates

    int32_t _hitAim = kHitAim;  // seconds of spraying
    float _hitCount = 0.0f;     // spraying accumulated
    engine::Vector2 _mouseStartPos;
    engine::Vector3 _detectorStartPos;

    void Init(engine::Animator* animator);
    void Update() override;

private:
    void Spray();
    void Release();
    void Win();
};
