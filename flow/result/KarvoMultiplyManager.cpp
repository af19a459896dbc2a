/*
 * Keeps the multiplier under a moving needle in step with the success panel's texts. The
 * animator's zone events carry an integer to SetMultiplyer, which stores it and passes it to the
 * panel, while a float parameter on the same animator only runs or holds the sweep.
 */
#include "flow/result/KarvoMultiplyManager.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "flow/result/SuccessPanelManager.h"

KarvoMultiplyManager::KarvoMultiplyManager() : _animationSpeedHash(engine::Animator::StringToHash("Speed")) {}

void KarvoMultiplyManager::Awake() { ListenToAnimator(); }

void KarvoMultiplyManager::OnDestroy() {
    if (engine::Animator* listened = _listened.Get()) listened->RemoveEventHandlers(*this);
}

void KarvoMultiplyManager::ListenToAnimator() {
    if (!_myAnimator) _myAnimator = gameObject().GetComponent<engine::Animator>();
    engine::Animator* anim = _myAnimator.Get();
    // Stopping when this animator already has the handler lets Awake and later panel openings both
    // call this without doubling the events. A replaced animator first drops its old handler.
    if (!anim || anim == _listened.Get()) return;
    if (engine::Animator* previous = _listened.Get()) previous->RemoveEventHandlers(*this);
    engine::Ref<KarvoMultiplyManager> self(this);
    anim->AddEventHandler(*this, kZoneEvent, [self](const engine::AnimationEvent& e) {
        if (self) self->SetMultiplyer(e.intParameter);
    });
    _listened = anim;
}

void KarvoMultiplyManager::OnSuccessPanelOpen() {
    ListenToAnimator();
    SetAnimationPlaying(true);
}

void KarvoMultiplyManager::SetAnimationPlaying(bool isPlaying) {
    engine::Animator* anim = _myAnimator.Get();
    if (!anim) {
        Zelta::Utils::ZeltaLogger::LogWarning("KarvoMultiplyManager: no animator; the needle does not move.", this);
        return;
    }
    anim->SetFloat(_animationSpeedHash, isPlaying ? 1.0f : 0.0f);
}

void KarvoMultiplyManager::SetMultiplyer(int32_t multiplyer) {
    if (multiplyer < 1) {
        Zelta::Utils::ZeltaLogger::LogWarning("KarvoMultiplyManager: multiplier " + std::to_string(multiplyer) +
                                                  " refused; " + std::to_string(multiplyAmount) + " is kept.",
                                              this);
        return;
    }
    multiplyAmount = multiplyer;
    // The panel only rewrites its texts here; the video claim later reads multiplyAmount itself,
    // so the stored value decides the grant.
    if (SuccessPanelManager* panel = successPanel.Get()) panel->SetMultiplyValues(multiplyer);
}
