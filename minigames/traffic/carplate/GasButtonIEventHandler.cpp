/*
 * Handles the gas pedal. A press speeds the patrol car up, ends the pedal hint and stops the aim
 * from following the finger; a release undoes the speed and the aim lock. The beam code also calls
 * CloseBoost when it finds a car.
 */
#include "minigames/traffic/carplate/GasButtonIEventHandler.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CastRayPointDrag.h"
#include "persistence/DataModel.h"

void GasButtonIEventHandler::OnPointerDown(engine::PointerEventData&) { Press(); }

void GasButtonIEventHandler::OnPointerUp(engine::PointerEventData&) { CloseBoost(); }

void GasButtonIEventHandler::OnPointerMove(engine::PointerEventData&) {
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Light, 0.15f);
}

void GasButtonIEventHandler::Press() {
    if (carPlatePoliceCarController) carPlatePoliceCarController->SetSpeed(true, false);
    CloseBoostTutorial();
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Gas);
    if (mAnimator) mAnimator->Play("A_Gas");
    if (maskObject) maskObject->SetActive(false);
    if (castRayPointDrag) castRayPointDrag->SetActive(false);
}

void GasButtonIEventHandler::CloseBoostTutorial() {
    // Clears the stored flag as well as the rig's own lock, so the hint is no longer due when the
    // UI next reads it.
    ZeltaSDK::DataModel::IsGasPedalTutorialActive().SetValue(false);
    if (castRayPointDrag) castRayPointDrag->SetIsGasPedalTutorialActive(false);
}

void GasButtonIEventHandler::CloseBoost() {
    // Must stay harmless when repeated: the beam may already have ended the boost before the
    // finger lifts.
    if (castRayPointDrag) castRayPointDrag->SetActive(true);
    if (carPlatePoliceCarController) carPlatePoliceCarController->SetSpeed(false, false);
    if (mAnimator) mAnimator->Play("A_L_Idle");
}
