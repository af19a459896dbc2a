/*
 * Casts the beam, picks the car it meets and fills the reading bar while it stays there. MyUpdate
 * casts each frame while isCastActive is set, and a hit either starts a new target or continues
 * the current one. Once the bar is full, the car gets its card, the patrol car is sent after it
 * and casting stops. From then on MyUpdate only keeps the lines on the chosen car.
 */
#include "minigames/traffic/carplate/RaycastCarSelection.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/CarPlateUIShower.h"
#include "minigames/traffic/carplate/CastRayLineRendPositioner.h"
#include "minigames/traffic/carplate/GasButtonIEventHandler.h"
#include "minigames/traffic/carplate/SelectableCar.h"
#include "persistence/DataModel.h"

namespace CarPlateCheck {

using engine::Vector3;

namespace {
const Vector3 kLockHeight{0.0f, 0.5f, 0.0f};

// The SelectableCar is looked up on the collider's direct parent only; a collider without one
// yields null and counts as an obstacle.
SelectableCar* CarOf(engine::Collider& collider) {
    engine::Transform* parent = collider.transform().parent();
    return parent ? parent->GetComponent<SelectableCar>() : nullptr;
}
}  // namespace

void RaycastCarSelection::OnLevelInit() {
    layerMask = kLayerMask;
    if (rendPositioner) rendPositioner->OnLevelInit();
    isCastActive = true;
}

void RaycastCarSelection::OnLevelReset() {
    isCastActive = false;
    if (rendPositioner) rendPositioner->OnLevelReset();
}

void RaycastCarSelection::Lines(Vector3 to) {
    if (rendPositioner && rayStartPosition) rendPositioner->RepositionLines(rayStartPosition->position(), to);
}

void RaycastCarSelection::MyUpdate() {
    if (isCastActive) {
        CastSelectionRay();
        return;
    }
    if (SelectableCar* car = selectedNpc.Get())
        if (car->carTurnParent) Lines(car->carTurnParent->position() + kLockHeight);
}

void RaycastCarSelection::CastSelectionRay() {
    if (!rayStartPosition || !rayFinalPosition) return;
    const Vector3 origin = rayStartPosition->position();
    rayDir = (rayFinalPosition->position() - origin).normalized();
    engine::RaycastHit hit;
    // A sphere rather than a thin ray, so a car slightly beside the exact aim line is still hit.
    if (!engine::Physics::SphereCast(origin, sphereCastSize, rayDir, hit, maxRayDistance, layerMask)) {
        // With no hit, the beam is drawn to its full reach.
        rayHitPoint = origin + rayDir * maxRayDistance;
        OnCarUnSelected();
        Lines(rayHitPoint);
        return;
    }
    SelectableCar* car = hit.collider ? CarOf(*hit.collider) : nullptr;
    // Something other than a car blocks the beam: the target is dropped and the lines end at the
    // point of contact.
    if (!car) {
        OnCarUnSelected();
        rayHitPoint = hit.point;
        Lines(rayHitPoint);
        return;
    }
    // Compared with the last target, so the one-time work of OnEnterSelectedNpc is not repeated
    // while the beam rests on the same car.
    if (car == selectedNpc.Get())
        OnStayOnSelectedNpc();
    else
        OnEnterSelectedNpc(*car);
    Lines(hit.collider->transform().position() + kLockHeight);
}

void RaycastCarSelection::OnEnterSelectedNpc(SelectableCar& tmp) {
    // Finding a car ends the pedal hint too, even if the pedal was not used.
    ZeltaSDK::DataModel::IsGasPedalTutorialActive().SetValue(false);
    const std::string plate = levelManager ? levelManager->GetLevelChar().licencePlate : std::string{};
    if (uIControlllerRef) uIControlllerRef->SetBoostButton(false);
    // The button was just hidden, so the boost is ended here instead of waiting for a release.
    if (gasButtonIEventHandler) gasButtonIEventHandler->CloseBoost();
    if (auto* shower = CarPlateUIShower::Instance()) shower->SetCarPlate(true, plate, tmp.carTurnParent.Get());
    // The reach changes while a car is targeted and returns to kSearchDistance when it is lost,
    // pulled over or let go.
    maxRayDistance = kTargetDistance;
    if (rayFinalPosition) {
        Vector3 aim = rayFinalPosition->position();
        // Only the height is matched to the car; the aim keeps its sideways and forward position.
        aim.y = tmp.transform().position().y + upPositionerValue;
        rayFinalPosition->SetPosition(aim);
    }
    // The car targeted before keeps its outline and the bar its progress.
    selectedNpc = engine::Ref<SelectableCar>(&tmp);
    tmp.SetOutline(true);
    if (rendPositioner) rendPositioner->SetPlateSquareAnim(true);
}

void RaycastCarSelection::OnStayOnSelectedNpc() {
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Light, 0.15f);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlaySeries(ZeltaSDK::WhichSound::BarFill, 0.15f);
    auto* shower = CarPlateUIShower::Instance();
    // Returns here until the bar is full; the steps below hand over the car.
    if (!shower || !shower->UpCarFillBar()) return;
    SelectableCar* car = selectedNpc.Get();
    if (!car) return;
    const CarPlaceCharData card = levelManager ? levelManager->GetLevelChar() : CarPlaceCharData{};
    car->SetRetainedData(card);
    if (policeCarRef) policeCarRef->SendBackOfCar(*car);
    if (uIControlllerRef) uIControlllerRef->SetIDCardData(card);
    // Ends the casting from MyUpdate, so the bar stops filling and the hand-over is not repeated
    // on the next frame.
    isCastActive = false;
    car->isOnChase = true;
}

void RaycastCarSelection::OnCarUnSelected() {
    SelectableCar* car = selectedNpc.Get();
    // Called on each cast that finds no car, so without a target it must change nothing.
    if (!car) return;
    maxRayDistance = kSearchDistance;
    car->SetOutline(false);
    selectedNpc = {};
    if (uIControlllerRef) uIControlllerRef->SetBoostButton(true);
    // Also empties the bar, so a car that slips out of the beam has to be read from the start. The
    // null car is fine because hiding returns before using it.
    if (auto* shower = CarPlateUIShower::Instance()) shower->SetCarPlate(false, "", nullptr);
    isCastActive = true;
    if (rendPositioner) rendPositioner->SetPlateSquareAnim(false);
}

// Hides the beam for the stop, while OnCarLetGO shows it again; both put the reach back to the
// search distance.
void RaycastCarSelection::OnCarPullOver() {
    maxRayDistance = kSearchDistance;
    if (rendPositioner) rendPositioner->SetLineRends(false);
}

void RaycastCarSelection::OnCarLetGO() {
    maxRayDistance = kSearchDistance;
    if (rendPositioner) rendPositioner->SetLineRends(true);
}

}  // namespace CarPlateCheck
