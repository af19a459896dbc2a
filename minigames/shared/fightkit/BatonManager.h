#pragma once
// The baton: the player drags it over the suspect; every impact of its looping swing (an animation
// event) counts, and the tenth one subdues him. While the finger is down after an impact the suspect
// cannot swing his knife.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/fightkit/FightToolBase.h"

namespace engine {
class ParticleSystem;
}

class BatonManager : public FightToolBase {
public:
    // The plane of the drag: horizontal finger motion drives z (ZY) or x (XY); vertical drives y.
    enum class HitCoordinate : int32_t { ZY = 0, XY = 1 };

    static constexpr int32_t kHitAim = 10;
    static constexpr float kCamShakeBlock = 0.5f;

    // Editor-set.
    engine::Ref<engine::Animator> batonAnimator;  // states "hit" and "idle"
    std::vector<engine::Ref<engine::ParticleSystem>> hitEffects;  // at least three
    HitCoordinate hitCoordinate = HitCoordinate::ZY;
    float _xMin = -6.84f, _xMax = -6.35f, _yMin = 0.31f, _yMax = 1.15f;
    engine::Event<> OnEndEvent;

    int32_t _sira = 0;
    int32_t _hitAim = kHitAim;
    int32_t _hitCount = 0;
    bool _firstTouch = true;
    bool _camReady = true;
    engine::Coroutine _camCor;
    engine::Vector2 _mouseStartPos;
    engine::Vector3 _detectorStartPos;

    void Init(engine::Animator* animator);
    // One impact of the swing.
    void OnHit();

    void Update() override;

private:
    void Grab();
    void Drag();
    void LetGo();
    void Win();
    engine::Transform* Baton() const;
};
