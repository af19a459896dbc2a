/*
 * Runs the spray fight from Init to Win. Each press stores where the finger and the can started,
 * shows the spray and pauses the knife counter; while the button is held, Spray moves the can and
 * adds up time. Release resumes the counter but keeps the time, so separate holds add up until Win
 * stops the counter, makes the suspect surrender and tells the owners.
 */
#include "minigames/shared/fightkit/PepperGasManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/DelayedCall.h"
#include "engine/time/Time.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

void PepperGasManager::Init(engine::Animator* animator) {
    _animator = animator;
    ArmCounter(animator);
    engine::StopDelayedCall(*this, _hitCor);
    if (animator) animator->SetBool("yalvar", false);
    _hitReady = true;
    _initialized = true;
    _isDown = false;
    _hitCount = 0.0f;
    if (auto* t = tutorial.Get()) t->SetActive(true);
    if (auto* can = sprayTra.Get()) can->gameObject().SetActive(true);
    if (auto* effect = sprayEffect.Get()) effect->gameObject().SetActive(false);
}

void PepperGasManager::Update() {
    if (!_initialized || !_hitReady) return;
    const engine::Vector3 touch = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (auto* can = sprayTra.Get()) _detectorStartPos = can->position();
        _mouseStartPos = {touch.x, touch.y};
        if (auto* t = tutorial.Get()) t->SetActive(false);
        _isDown = true;
        if (auto* effect = sprayEffect.Get()) {
            effect->gameObject().SetActive(true);
            effect->Play();
        }
        if (auto* suspect = _animator.Get()) suspect->Play("bibergazi");
        if (auto* counter = hitManager.Get()) counter->PauseCounter();
    }
    if (engine::Input::GetMouseButton(0) && _isDown) Spray();
    // Spray may have won in this same frame, and Release would then play "sersem" over the
    // surrender; hence the second look at _initialized.
    if (_initialized && engine::Input::GetMouseButtonUp(0) && _isDown) Release();
}

void PepperGasManager::Spray() {
    if (auto* can = sprayTra.Get()) {
        const engine::Vector3 touch = engine::Input::mousePosition();
        const bool zy = hitCoordinate == HitCoordinate::ZY;
        // In ZY mode a sideways drag moves the can along z, and _xMin and _xMax then bound z while
        // x stays as it is.
        const float startH = zy ? _detectorStartPos.z : _detectorStartPos.x;
        // A drag of 200 pixels spans the whole range. With the default limits, 1.15 apart, 100
        // pixels shift the target by 0.575 from where the can was at the press.
        const float h = std::clamp(startH + (touch.x - _mouseStartPos.x) * (_xMax - _xMin) / 200.0f, _xMin, _xMax);
        const float v = std::clamp(_detectorStartPos.y + (touch.y - _mouseStartPos.y) * (_yMax - _yMin) / 200.0f, _yMin, _yMax);
        const engine::Vector3 current = can->position();
        const engine::Vector3 target = zy ? engine::Vector3{current.x, v, h} : engine::Vector3{h, v, current.z};
        can->SetPosition(engine::Vector3::Lerp(current, target, DragFraction()));
    }
    // Adds one physics step per rendered frame, not real time: at a 0.02 s step the goal of 3
    // takes about 150 frames, whatever the frame rate.
    _hitCount += engine::Time::fixedDeltaTime();
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.5f);
    if (auto* sound = SoundManager::instance()) sound->PlayRandomSeries(WhichSound::Spray, 0.6f);
    if (_hitCount >= static_cast<float>(_hitAim)) Win();
}

void PepperGasManager::Release() {
    _isDown = false;
    if (auto* suspect = _animator.Get()) suspect->Play("sersem");
    if (auto* effect = sprayEffect.Get()) effect->gameObject().SetActive(false);
    if (_initialized)
        if (auto* counter = hitManager.Get()) counter->ResumeCounter();
}

void PepperGasManager::Win() {
    // Stopped first, so no new swing starts, and a swing already under way can still count a hit
    // but cannot lose the fight.
    if (auto* counter = hitManager.Get()) counter->StopCounter();
    if (auto* sound = SoundManager::instance()) sound->PlayRandom(WhichSound::Ugh);
    _initialized = false;
    if (auto* can = sprayTra.Get()) can->gameObject().SetActive(false);
    if (auto* suspect = _animator.Get()) {
        suspect->transform().SetLocalRotation(engine::Quaternion::identity);
        suspect->SetBool("yalvar", true);
    }
    NotifyOwnersArrestFinished();
}
