#pragma once
// The taser: the player drags an on-screen aim marker and fires on release, wherever the marker is.
// The suspect surrenders three seconds after the shot.
#include "engine/math/Vector2.h"
#include "minigames/shared/fightkit/FightToolBase.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

class TazerManager : public FightToolBase {
public:
    static constexpr float kSurrenderDelay = 3.0f;
    static constexpr float kEffectAfterSurrender = 1.0f;

    // Editor-set.
    engine::Ref<engine::ParticleSystem> hitEffect;  // the electric effect
    engine::Ref<engine::RectTransform> aimObj;
    float _xMin = -170.0f, _xMax = 62.0f, _yMin = -196.0f, _yMax = 565.0f;
    engine::Event<> OnEndEvent;
    engine::Event<> OnStartEvent;  // the shot

    engine::Vector2 _mouseStartPos;
    engine::Vector2 _detectorStartPos;
    engine::Coroutine _winCor;
    // Fired, the suspect not yet surrendered.
    bool _shotPending = false;

    void Init(engine::Animator* animator);
    void Update() override;

private:
    void Fire();
    void Surrender();
};
