/*
 * Runs the breath test as a chain of timed tweens: the device pops open, travels to the
 * passenger's mouth, returns to its rest pose, shows the result and reports it to the airport
 * manager. OpenDizzyMeter starts the chain and stores currentChar, which the later steps read.
 * ResetDizzyMeter hides the device and clears isOpened, so the next opening pops again.
 */
#include "minigames/checkpoint/airport/AirPortDizzyMeterManager.h"

#include <algorithm>
#include <memory>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextMeshPro.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/airport/AirPortCharacter.h"
#include "minigames/checkpoint/airport/AirPortManager.h"

namespace AirPort {

namespace {
constexpr float kPopTime = 0.5f;
constexpr float kToMouthDelay = 0.1f;
constexpr float kToMouthTime = 1.0f;
constexpr float kBackDelay = 2.0f;
constexpr float kBackTime = 0.5f;
constexpr float kStaticDelay = 1.0f;
const engine::Vector3 kAtMouthEuler{285.0f, 180.0f, 0.0f};
}  // namespace

void AirPortDizzyMeterManager::ResetDizzyMeter() {
    if (dizzyMeterTransform) openRotationPosition.ApplyLocal(*dizzyMeterTransform);
    SetActiveness(false);
    if (dizzMeterText) dizzMeterText->gameObject().SetActive(false);
    isOpened = false;
}

void AirPortDizzyMeterManager::SetActiveness(bool value) {
    if (dizzyMeter) dizzyMeter->SetActive(value);
}

void AirPortDizzyMeterManager::CloseDizzyMeter() { SetActiveness(false); }

void AirPortDizzyMeterManager::OpenDizzyMeter(AirPortCharacter& character) {
    currentChar = engine::Ref<AirPortCharacter>(&character);
    if (dizzMeterText) dizzMeterText->gameObject().SetActive(false);
    // The pop plays only on the first opening after a reset. The scale is read before it is zeroed
    // because it is the tween's target; repeating this during a running pop would take a
    // half-grown scale as the full size.
    if (!isOpened && dizzyMeter) {
        isOpened = true;
        engine::Transform& shape = dizzyMeter->transform();
        const engine::Vector3 scale = shape.localScale();
        shape.SetLocalScale(engine::Vector3::zero);
        engine::Tweens::Scale(shape, scale, kPopTime).SetEase(engine::Ease::OutBounce);
    }
    SetActiveness(true);
    if (dizzyMeterAnimator) dizzyMeterAnimator->Play("Idle");
    // Back to the rest pose first, since MoveToMouth takes the current position as the start of
    // its path.
    if (dizzyMeterTransform) openRotationPosition.ApplyLocal(*dizzyMeterTransform);
    MoveToMouth();
}

void AirPortDizzyMeterManager::MoveToMouth() {
    if (!dizzyMeterTransform || !currentChar) return;
    currentChar->SetFaceNormal();
    engine::Transform& device = *dizzyMeterTransform;
    const engine::Vector3 start = device.position();
    // Shared because the getter and the setter both use the value long after this method has
    // returned.
    auto t = std::make_shared<float>(0.0f);
    engine::Ref<engine::Transform> moved(&device);
    engine::Ref<AirPortCharacter> who = currentChar;
    engine::Tweens::To([t] { return *t; },
                       [t, moved, who, start](float v) {
                           *t = v;
                           // The position is a blend from start to mouth: with start at 0 and the
                           // mouth at 2 on an axis, v = 0.5 gives 1. Should the mouth have moved
                           // to 3 by then, the same v gives 1.5.
                           if (!moved || !who) return;
                           // The mouth moves with the face, so it is read afresh at every step.
                           moved->SetPosition(start + (who->GetMouthPosition() - start) * std::clamp(v, 0.0f, 1.0f));
                       },
                       1.0f, kToMouthTime)
        .SetDelay(kToMouthDelay)
        .SetTarget(device)
        .OnComplete([who] {
            if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::Blow, 0.15f);
            if (who) who->PlayBlowFace();
        });
    engine::Tweens::Rotate(device, kAtMouthEuler, kToMouthTime);
    engine::Ref<AirPortDizzyMeterManager> self(this);
    LocalMovementAnimation([] {}, [self] {
        if (self) self->AnalyserColorChange();
    });
}

// onStart hangs on the move and onComplete on the rotation; both share delay and length, so they
// frame the same half second. Without a device transform neither callback runs.
void AirPortDizzyMeterManager::LocalMovementAnimation(std::function<void()> onStart, std::function<void()> onComplete) {
    if (!dizzyMeterTransform) return;
    engine::Tweens::LocalMove(*dizzyMeterTransform, openRotationPosition.position, kBackTime)
        .SetDelay(kBackDelay)
        .OnStart([onStart] {
            if (onStart) onStart();
        });
    engine::Tweens::LocalRotate(*dizzyMeterTransform, openRotationPosition.rotation, kBackTime)
        .SetDelay(kBackDelay)
        .OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
}

void AirPortDizzyMeterManager::PlayAnimation(bool toRed) {
    if (dizzMeterText) {
        dizzMeterText->gameObject().SetActive(true);
        dizzMeterText->SetText(Localizator::Localize(toRed ? kTextDrunk : kTextSober, ""));
    }
    if (dizzyMeterAnimator) dizzyMeterAnimator->Play(toRed ? "ToRed" : "ToGreen");
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::AlkolMetreSonucs);
}

void AirPortDizzyMeterManager::OpenStaticAnimation(bool toRed) {
    if (dizzyMeterAnimator) dizzyMeterAnimator->Play(toRed ? "Red" : "Green");
}

// Shows the result animation, then after one second switches to the still state and reports.
// Passenger and result are captured now, so opening the meter for someone else within that second
// does not change what is reported.
void AirPortDizzyMeterManager::AnalyserColorChange() {
    if (!currentChar) return;
    SetActiveness(true);
    const bool toRed = currentChar->IsDrunk();
    PlayAnimation(toRed);
    engine::Ref<AirPortDizzyMeterManager> self(this);
    engine::Ref<AirPortCharacter> who = currentChar;
    StartCoroutine(MHelper::DelayedAction(kStaticDelay, [self, who, toRed] {
        if (!self) return;
        self->OpenStaticAnimation(toRed);
        if (self->airportManager && who) self->airportManager->DizzyMeterResultsOut(*who);
    }));
}

// Empty unless the text is visible in the hierarchy, so a leftover text from an earlier test is
// not returned while hidden.
std::string AirPortDizzyMeterManager::ReadOut() const {
    return dizzMeterText && dizzMeterText->gameObject().activeInHierarchy() ? dizzMeterText->text() : std::string{};
}

bool AirPortDizzyMeterManager::Shown() const { return dizzyMeter && dizzyMeter->activeInHierarchy(); }

}  // namespace AirPort
