/*
 * Runs the baton part of a fight, from Init to the hit that subdues the suspect. Update turns the
 * finger into grabbing, dragging and letting go, while hits arrive separately through OnHit from
 * the swing animation that Grab starts. An impact pauses the suspect's counter and letting go
 * resumes it. Once enough hits are counted, Win clears _initialized, and both Update and OnHit
 * then do nothing until Init is called again.
 */
#include "minigames/shared/fightkit/BatonManager.h"

#include <algorithm>
#include <string>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/DelayedCall.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

engine::Transform* BatonManager::Baton() const { return batonAnimator ? &batonAnimator->transform() : nullptr; }

void BatonManager::Init(engine::Animator* animator) {
    _animator = animator;
    ArmCounter(animator);
    // Calls still pending from an earlier round are stopped so that they cannot change the state
    // set up below.
    engine::StopDelayedCall(*this, _hitCor);
    engine::StopDelayedCall(*this, _camCor);
    _camTwe.Kill();
    if (animator) {
        animator->ResetTrigger("bicak_salla");
        animator->SetBool("yalvar", false);
    }
    _firstTouch = true;
    _hitCount = 0;
    _sira = 0;
    _hitReady = true;
    _initialized = true;
    _isDown = false;
    if (auto* baton = batonAnimator.Get()) baton->gameObject().SetActive(true);
    if (auto* t = tutorial.Get()) t->SetActive(true);
    for (const auto& effect : hitEffects)
        if (auto* e = effect.Get()) e->gameObject().SetActive(false);
    // Set here because the delayed call that would have set it may just have been stopped, which
    // would leave the shake blocked.
    _camReady = true;
}

void BatonManager::Update() {
    if (!_initialized || !_hitReady) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        Grab();
        Drag();
    } else if (engine::Input::GetMouseButton(0)) {
        // A finger already down when the tool is armed sends no press event, so the first held
        // frame grabs for it. After an ordinary first press this just takes the grip again from
        // the current position.
        if (_firstTouch) {
            _firstTouch = false;
            Grab();
        }
        if (_isDown) Drag();
    }
    if (engine::Input::GetMouseButtonUp(0)) LetGo();
}

void BatonManager::Grab() {
    // The baton's and the finger's start are stored together, since Drag measures from this pair;
    // the baton does not jump to the finger.
    if (auto* baton = Baton()) _detectorStartPos = baton->localPosition();
    const engine::Vector3 touch = engine::Input::mousePosition();
    _mouseStartPos = {touch.x, touch.y};
    if (auto* t = tutorial.Get()) t->SetActive(false);
    _isDown = true;
    if (auto* baton = batonAnimator.Get()) baton->Play("hit");
}

void BatonManager::Drag() {
    auto* baton = Baton();
    if (!baton) return;
    const engine::Vector3 touch = engine::Input::mousePosition();
    const bool zy = hitCoordinate == HitCoordinate::ZY;
    const float startH = zy ? _detectorStartPos.z : _detectorStartPos.x;
    // A drag of 200 pixels spans the whole range. With the default limits, 100 pixels add 0.245,
    // so a start of -6.6 gives -6.355; 200 pixels would give -6.11, which is clamped to -6.35.
    const float h = std::clamp(startH + (touch.x - _mouseStartPos.x) * (_xMax - _xMin) / 200.0f, _xMin, _xMax);
    const float v = std::clamp(_detectorStartPos.y + (touch.y - _mouseStartPos.y) * (_yMax - _yMin) / 200.0f, _yMin, _yMax);
    const engine::Vector3 current = baton->localPosition();
    // The axis across the drag plane keeps its current value.
    const engine::Vector3 target = zy ? engine::Vector3{current.x, v, h} : engine::Vector3{h, v, current.z};
    baton->SetLocalPosition(engine::Vector3::Lerp(current, target, DragFraction()));
}

void BatonManager::LetGo() {
    _isDown = false;
    if (auto* baton = batonAnimator.Get()) baton->Play("idle");
    if (_initialized)
        if (auto* counter = hitManager.Get()) counter->ResumeCounter();
}

void BatonManager::OnHit() {
    if (!_initialized) return;
    if (auto* counter = hitManager.Get()) counter->PauseCounter();
    // The shake runs at most once per kCamShakeBlock, while hits that come sooner still count.
    if (_camReady) {
        ShakeCamera(0.3f, 0.025f);
        _camReady = false;
        engine::Ref<BatonManager> self(this);
        _camCor = engine::StartDelayedCall(*this, kCamShakeBlock, [self] {
            if (self) self->_camReady = true;
        });
    }
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    if (auto* sound = SoundManager::instance()) {
        sound->Play(WhichSound::JopAttack);
        sound->PlayRandomSeries(WhichSound::Ugh, 1.0f);
    }
    if (auto* suspect = _animator.Get()) suspect->Play("jop" + std::to_string(_sira));
    // A list shorter than three entries, or an empty entry, costs only the effect; the hit is
    // still counted.
    if (_sira < static_cast<int32_t>(hitEffects.size()))
        if (auto* effect = hitEffects[_sira].Get()) {
            effect->gameObject().SetActive(true);
            if (auto* baton = Baton())
                effect->transform().SetLocalPosition(baton->localPosition() + engine::Vector3{0.0f, 0.2f, 0.0f});
            effect->Play();
        }
    ++_hitCount;
    // Advanced only after the animation and effect have used it: hits run 0, 1, 2, 0 and so on,
    // and the tenth uses 0 again.
    _sira = (_sira + 1) % 3;
    if (_hitCount >= _hitAim) Win();
}

void BatonManager::Win() {
    // Cleared first, so a further impact or touch cannot reach Win a second time.
    _initialized = false;
    if (auto* counter = hitManager.Get()) counter->StopCounter();
    if (auto* baton = batonAnimator.Get()) baton->gameObject().SetActive(false);
    if (borderUI) {
        if (auto* suspect = _animator.Get()) {
            suspect->transform().SetLocalRotation(engine::Quaternion::identity);
            suspect->SetBool("yalvar", true);
        }
    }
    NotifyOwnersArrestFinished();
    OnEndEvent.Invoke();
}
