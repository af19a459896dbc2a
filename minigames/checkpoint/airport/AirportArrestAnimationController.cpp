/*
 * Plays the three takedowns as timed scenes with puppet cops. Each scene resets its puppets, sets
 * the playing name and schedules its steps through After; the last step hides the passenger and
 * the cop and clears the name, which the status line reads. Steps scheduled directly by a scene
 * count from its start and are not chained, so moving one does not shift the others. Handles are
 * captured up front and tested when a step runs.
 */
#include "minigames/checkpoint/airport/AirportArrestAnimationController.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/airport/AirPortManager.h"

namespace AirPort {

namespace {
using ZeltaSDK::WhichSound;

void Sound(WhichSound which) {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(which);
}

// Puts the puppets back in their local start pose, since the previous run left them displaced.
// With show false their active state is left as it is, not switched off.
void Reset(AnimationData& data, bool show) {
    for (auto& puppet : data.pupetList) {
        if (!puppet.transform) continue;
        puppet.startTransform.ApplyLocal(*puppet.transform);
        if (show) puppet.transform->gameObject().SetActive(true);
    }
}

// A scene set up with too few puppets gives null here, and the steps then skip that puppet.
engine::Animator* PuppetAnimator(AnimationData& data, size_t i) {
    return i < data.pupetList.size() ? data.pupetList[i].animator.Get() : nullptr;
}

engine::GameObject* PuppetObject(AnimationData& data, size_t i) {
    return i < data.pupetList.size() && data.pupetList[i].transform ? &data.pupetList[i].transform->gameObject() : nullptr;
}

// The tailing hides run off the puppet's own handles, so a scene torn down meanwhile is skipped.
engine::Ref<engine::GameObject> RefTo(engine::GameObject* go) { return engine::Ref<engine::GameObject>(go); }

void Hide(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(false);
}
}  // namespace

// The coroutine belongs to this controller, not to the passenger or the puppets.
void AirportArrestAnimationController::After(float seconds, std::function<void()> action) {
    StartCoroutine(MHelper::DelayedAction(seconds, std::move(action)));
}

void AirportArrestAnimationController::Shake() {
    if (airportManager) airportManager->ShakeCam();
}

// The triple jump has its cops in view from the start, while the other two scenes switch theirs on
// when the attack begins.
void AirportArrestAnimationController::ResetFirstAnimationScene() { Reset(firstAnimationData, true); }
void AirportArrestAnimationController::ResetSecondAnimationScene() { Reset(secondAnimationData, false); }
// The third data set belongs to the flying knee and the second to the flying kick.
void AirportArrestAnimationController::ResetThirdAnimationScene() { Reset(thirdAnimationData, false); }

// The first two cops jump on their own delays, and the third ends the scene. Timers started inside
// a step count from that step: the first cop's hit sounds 1 s after firstCopDelay and he is hidden
// after 2 s.
void AirportArrestAnimationController::ArrestAnimation_TripleJump(engine::Animator& passenger) {
    ResetFirstAnimationScene();
    playing = "triple jump";
    engine::Ref<AirportArrestAnimationController> self(this);
    engine::Ref<engine::Animator> who(&passenger);
    auto cop0 = RefTo(PuppetObject(firstAnimationData, 0));
    auto cop1 = RefTo(PuppetObject(firstAnimationData, 1));
    auto cop2 = RefTo(PuppetObject(firstAnimationData, 2));
    engine::Ref<engine::Animator> anim0(PuppetAnimator(firstAnimationData, 0));
    engine::Ref<engine::Animator> anim1(PuppetAnimator(firstAnimationData, 1));
    After(firstCopDelay, [self, anim0, cop0] {
        if (anim0) anim0->Play("JumpRight");
        if (self) self->After(1.0f, [] { Sound(WhichSound::Attack1); });
        if (self) self->After(2.0f, [cop0] { Hide(cop0); });
    });
    After(passengerAnimationDelay, [self, who] {
        if (who) who->Play("LookAround");
        if (self) self->After(0.3f, [] {
            if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(WhichSound::MaleNo);
        });
    });
    After(secondCopDelay, [self, anim1, cop1] {
        if (anim1) anim1->Play("JumpLeft");
        if (self) self->After(1.0f, [] { Sound(WhichSound::Attack2); });
        if (self) self->After(1.5f, [cop1] { Hide(cop1); });
    });
    After(thirdCopDelay, [self, cop2, who] {
        // The closing steps hang on this cop's tweens, so the scene needs a third puppet to hide
        // the passenger and clear the name.
        if (!cop2) return;
        engine::Ref<engine::GameObject> passengerObject(who ? &who->gameObject() : nullptr);
        engine::Tweens::MoveX(cop2->transform(), 0.13f, 0.45f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, cop2, passengerObject] {
                Sound(WhichSound::Attack3);
                if (!cop2) return;
                engine::Transform& t = cop2->transform();
                // He slides in for 0.45 s, pauses 0.15 s and drops 4 units in 0.55 s, so the scene
                // ends 1.15 s after thirdCopDelay.
                engine::Tweens::MoveY(t, t.position().y - 4.0f, 0.55f)
                    .SetEase(engine::Ease::OutExpo)
                    .SetDelay(0.15f)
                    .OnComplete([self, cop2, passengerObject] {
                        Hide(cop2);
                        Hide(passengerObject);
                        if (self) self->playing = "";
                    });
            });
    });
}

// The cop appears at 1.1 s and the blow lands at 2.42 s, where the fall, the rig weight, the shake
// and the particles share one step to stay together. The rig may be null.
void AirportArrestAnimationController::ArrestAnimation_FlyingKnee(engine::Animator& passenger, engine::Rig* passengerRig) {
    ResetThirdAnimationScene();
    playing = "flying knee";
    engine::Ref<AirportArrestAnimationController> self(this);
    engine::Ref<engine::Animator> who(&passenger);
    engine::Ref<engine::Rig> rig(passengerRig);
    auto cop = RefTo(PuppetObject(thirdAnimationData, 0));
    engine::Ref<engine::Animator> anim(PuppetAnimator(thirdAnimationData, 0));
    After(1.0f, [] { Sound(WhichSound::Arrest1); });
    After(1.1f, [cop, anim] {
        if (cop) cop->SetActive(true);
        if (anim) anim->Play("FlyingKnee");
    });
    After(2.42f, [self, who, rig] {
        if (who) who->Play("Dying", 0, 0.2f);
        if (rig) rig->SetWeight(1.0f);
        if (!self) return;
        self->Shake();
        if (self->particleKnee) self->particleKnee->Play();
    });
    // Ends before the manager's 4 s wait is over, so the queue does not walk into the takedown.
    After(3.74f, [self, who, cop] {
        if (who) who->gameObject().SetActive(false);
        Hide(cop);
        if (self) self->playing = "";
    });
}

// Unlike in the flying knee, the passenger starts to slip together with the kick at 1 s. The sound
// follows at 1.45 s, and the shake and particles at 1.55 s.
void AirportArrestAnimationController::ArrestAnimation_FlyingKick(engine::Animator& passenger, engine::Rig* passengerRig) {
    ResetSecondAnimationScene();
    playing = "flying kick";
    engine::Ref<AirportArrestAnimationController> self(this);
    engine::Ref<engine::Animator> who(&passenger);
    engine::Ref<engine::Rig> rig(passengerRig);
    auto cop = RefTo(PuppetObject(secondAnimationData, 0));
    engine::Ref<engine::Animator> anim(PuppetAnimator(secondAnimationData, 0));
    After(1.0f, [who, rig, cop, anim] {
        if (rig) rig->SetWeight(1.0f);
        if (cop) cop->SetActive(true);
        if (anim) anim->Play("PoliceFlyingKick");
        if (who) who->Play("Slipping");
    });
    After(1.45f, [] { Sound(WhichSound::Arrest2); });
    After(1.55f, [self] {
        if (!self) return;
        self->Shake();
        if (self->particleKick) self->particleKick->Play();
    });
    // The blend into the roll begins 0.2 s after the impact, leaving 0.75 s before the cop is
    // hidden.
    After(1.75f, [anim] {
        if (anim) anim->CrossFadeInFixedTime("Stand To Roll", 0.25f);
    });
    After(2.5f, [self, who, cop] {
        if (who) who->gameObject().SetActive(false);
        Hide(cop);
        if (self) self->playing = "";
    });
}

}  // namespace AirPort
