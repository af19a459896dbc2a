/*
 * Runs the taser from aiming to surrender. Update drags the marker while the button is held and
 * calls Fire on release, which disarms the tool, stops the knife counter and starts the electric
 * effect. Surrender follows after a delay, tells the owners and then the OnEndEvent listeners, and
 * schedules the end of the effect and its sound.
 */
#include "minigames/shared/fightkit/TazerManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/DelayedCall.h"
#include "engine/ui/RectTransform.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

void TazerManager::Init(engine::Animator* animator) {
    _animator = animator;
    ArmCounter(animator);
    engine::StopDelayedCall(*this, _hitCor);
    // A surrender left over from an earlier shot would otherwise end the new fight by itself and
    // notify the owners.
    engine::StopDelayedCall(*this, _winCor);
    if (animator) animator->SetBool("yalvar", false);
    _hitReady = true;
    _initialized = true;
    _isDown = false;
    _shotPending = false;
    if (auto* effect = hitEffect.Get()) effect->gameObject().SetActive(false);
    if (auto* aim = aimObj.Get()) aim->gameObject().SetActive(true);
    if (auto* t = tutorial.Get()) t->SetActive(true);
}

void TazerManager::Update() {
    if (!_initialized || !_hitReady) return;
    auto* aim = aimObj.Get();
    const engine::Vector3 touch = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (aim) _detectorStartPos = aim->anchoredPosition();
        _mouseStartPos = {touch.x, touch.y};
        if (auto* t = tutorial.Get()) t->SetActive(false);
        _isDown = true;
    }
    if (engine::Input::GetMouseButton(0) && _isDown && aim) {
        // 600 pixels sideways or 200 upwards cross the whole box. With the default limits, 150
        // pixels to the right shift the target by 150 * 232 / 600 = 58.
        const float x = std::clamp(_detectorStartPos.x + (touch.x - _mouseStartPos.x) * (_xMax - _xMin) / 600.0f, _xMin, _xMax);
        const float y = std::clamp(_detectorStartPos.y + (touch.y - _mouseStartPos.y) * (_yMax - _yMin) / 200.0f, _yMin, _yMax);
        // The marker closes only part of the gap each frame, so it trails a quick finger and may
        // not have arrived at the moment of release.
        aim->SetAnchoredPosition(engine::Vector2::Lerp(aim->anchoredPosition(), {x, y}, DragFraction()));
    }
    // _isDown ensures that only a press begun while the tool was armed can fire it.
    if (engine::Input::GetMouseButtonUp(0) && _isDown) Fire();
}

void TazerManager::Fire() {
    _isDown = false;
    _shotPending = true;
    OnStartEvent.Invoke();
    if (auto* counter = hitManager.Get()) counter->StopCounter();
    auto* sound = SoundManager::instance();
    if (sound) sound->PlayRandom(WhichSound::Ugh);
    // From here Update does nothing, so one arming gives one shot; _shotPending carries the state
    // until the surrender.
    _initialized = false;
    if (auto* aim = aimObj.Get()) aim->gameObject().SetActive(false);
    if (auto* suspect = _animator.Get()) suspect->Play("elektrik");
    if (auto* effect = hitEffect.Get()) {
        effect->gameObject().SetActive(true);
        effect->Play();
    }
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    if (sound) sound->Play(WhichSound::Taser);
    engine::Ref<TazerManager> self(this);
    _winCor = engine::StartDelayedCall(*this, kSurrenderDelay, [self] {
        if (self) self->Surrender();
    });
}

void TazerManager::Surrender() {
    _shotPending = false;
    if (auto* suspect = _animator.Get()) suspect->SetBool("yalvar", true);
    NotifyOwnersArrestFinished();
    OnEndEvent.Invoke();
    engine::Ref<TazerManager> self(this);
    // Reuses _winCor, so the single stop in Init cancels whichever of the two delays is running.
    // The effect ends 3 + 1 = 4 s after the shot.
    _winCor = engine::StartDelayedCall(*this, kEffectAfterSurrender, [self] {
        if (!self) return;
        if (auto* effect = self->hitEffect.Get()) effect->gameObject().SetActive(false);
        if (auto* sound = SoundManager::instance()) sound->Stop(WhichSound::Taser);
    });
}
