/*
 * Drives the patrol car and runs each encounter from chase to decision. Update moves the root
 * along z and steers the body, carTurnParent, sideways toward the lane in selectedPoint.
 * SendBackOfCar starts a chase, MoveCarForward ends it once the gap is small enough and shows the
 * choices, and the decision handlers then score, update the other controllers and release the car.
 * The flags isOnChase and isSelectedCar decide which of these modes is active, and _levelEnded
 * blocks further decisions.
 */
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"

#include <algorithm>
#include <memory>

#include "core/pelko/PelkoUtils.h"
#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"
#include "minigames/traffic/carplate/CarPlateCamController.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/CarPlateUIShower.h"
#include "minigames/traffic/carplate/LaneSteering.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"
#include "minigames/traffic/carplate/SelectableCar.h"
#include "minigames/traffic/carplate/UICarIDController.h"
#include "persistence/DataModel.h"

using CarPlateCheck::SelectableCar;
using CarPlateCheck::CarPlateRules::Decision;
using engine::Vector3;

namespace {
void HidePlate() {
    if (auto* shower = CarPlateUIShower::Instance()) shower->SetCarPlate(false, "", nullptr);
}
}  // namespace

void CarPlatePoliceCarController::OnLevelInit() {
    isActive = true;
    _levelEnded = false;
    isOnChase = false;
    isSelectedCar = false;
    selectedCar = {};
    // Hide every body first so that the one switched on below is the only one showing.
    for (auto& body : playerCars)
        if (body) body->SetActive(false);
    const int32_t skin = ZeltaSDK::DataModel::SelectedCar().Value();
    if (skin >= 0 && skin < static_cast<int32_t>(playerCars.size()) && playerCars[static_cast<size_t>(skin)])
        playerCars[static_cast<size_t>(skin)]->SetActive(true);
    else if (!playerCars.empty() && playerCars[0]) {
        engine::Debug::LogWarning("[CarPlate] no patrol-car body for car skin " + std::to_string(skin) + "; the first is shown", this);
        playerCars[0]->SetActive(true);
    }
    // Both poses are captured before any movement, since OnLevelReset restores exactly these: the
    // root's and the steered body's.
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
    if (carTurnParent) policeCarPosRot = MoreUtils::PositionRotationValues(*carTurnParent, true);
    SetPoliceCarP(true);
    movementSpeed = minSpeed;
    selectedPoint = roadPoints.size() > 1 ? roadPoints[1] : engine::Ref<engine::Transform>{};
    // The target starts at the body's own position, so no lane move is pending.
    if (carTurnParent) carturnLocalPos = carTurnParent->localPosition();
}

void CarPlatePoliceCarController::OnLevelReset() {
    isActive = false;
    startPosRot.ReSetTransformValues(transform(), true);
    if (carTurnParent) policeCarPosRot.ReSetTransformValues(*carTurnParent, true);
}

void CarPlatePoliceCarController::Update() {
    if (!isActive) return;
    MoveCarForward();
    CarTurn();
}

float CarPlatePoliceCarController::GetZPos() const { return transform().position().z; }

engine::Transform* CarPlatePoliceCarController::GetSelectedPoint(int id) const {
    if (id < 0 || id >= static_cast<int>(roadPoints.size())) return nullptr;
    return roadPoints[static_cast<size_t>(id)].Get();
}

void CarPlatePoliceCarController::SetPoliceCarP(bool active) {
    if (carTurnParent) carTurnParent->gameObject().SetActive(active);
}

void CarPlatePoliceCarController::SetSpeed(bool isSpeeding, bool fromChase) {
    movementSpeed = isSpeeding ? maxSpeed : minSpeed;
    if (speedParticle) speedParticle->SetActive(isSpeeding);
    // During a chase the camera keeps the offset from OnCarChase, which SetSpeedOffset would
    // replace.
    if (!fromChase && carPlateCamController) carPlateCamController->SetSpeedOffset(isSpeeding);
}

void CarPlatePoliceCarController::SetTurnPosition() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Woosh);
    if (!carTurnParent || !selectedPoint) return;
    const Vector3 lane = selectedPoint->localPosition();
    // Takes x and y from the lane point but keeps the body's own z, so a lane change does not
    // shift it forward or back.
    carturnLocalPos = {lane.x, lane.y, carTurnParent->localPosition().z};
}

void CarPlatePoliceCarController::ChangeLane() {
    auto it = std::find(roadPoints.begin(), roadPoints.end(), selectedPoint);
    if (it == roadPoints.end()) return;
    const auto k = it - roadPoints.begin();
    // Steps to the next lower lane, or to 1 from 0. With three lanes, 2 goes to 1, 1 to 0 and 0 to
    // 1, so the car never has to cross two lanes at once.
    selectedPoint = roadPoints[static_cast<size_t>(k == 0 ? 1 : k - 1)];
    SetTurnPosition();
}

void CarPlatePoliceCarController::SendBackOfCar(SelectableCar& car) {
    selectedCar = engine::Ref<SelectableCar>(&car);
    car.OnCarSelected();
    // An id without a lane leaves the current lane selected. This has to come before
    // SetTurnPosition, which reads selectedPoint.
    if (engine::Transform* lane = GetSelectedPoint(car.selectedID)) selectedPoint = engine::Ref<engine::Transform>(lane);
    SetTurnPosition();
    // isSelectedCar switches off the dodging ray, so the patrol car stays behind its target
    // instead of steering round it. It outlasts isOnChase, which ends as soon as the gap is
    // closed.
    isSelectedCar = true;
    isOnChase = true;
}

void CarPlatePoliceCarController::SendToMiddleLane() {
    isSelectedCar = false;
    isOnChase = false;
    selectedPoint = roadPoints.size() > 1 ? roadPoints[1] : selectedPoint;
    SetTurnPosition();
}

void CarPlatePoliceCarController::MoveCarForward() {
    if (isOnChase) {
        if (carPlateCamController) carPlateCamController->OnCarChase();
        SelectableCar* car = selectedCar.Get();
        // If the chased car is gone the gap counts as 0, which ends the chase for any
        // chaseDistanceOffest of zero or more.
        const float gap = car ? car->transform().position().z - transform().position().z : 0.0f;
        // With the default distance of 6, a car at z 120 is still chased at full speed from z 110,
        // a gap of 10, while from z 114.5 the gap of 5.5 ends the chase.
        if (gap > chaseDistanceOffest) {
            SetSpeed(true, true);
        } else {
            // Clearing the flag makes this branch run once per chase, so the choices are not shown
            // again every frame.
            isOnChase = false;
            SetSpeed(false, true);
            if (carPlateUIControlller) carPlateUIControlller->ShowCarIDData(true);
        }
    } else if (!isSelectedCar && carTurnParent) {
        // The ray starts from the body, not the root, because it is the body that sits in the
        // lane. The height is fixed at 0.5 whatever the body's own y.
        const Vector3 body = carTurnParent->position();
        engine::RaycastHit hit;
        if (engine::Physics::Raycast({body.x, 0.5f, body.z}, Vector3::forward, hit, turnRayD,
                                     engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore) &&
            hit.collider) {
            // Traffic is recognised by a SelectableCar on the direct parent of the collider that
            // was hit. Anything else in the way causes no lane change.
            engine::Transform* parent = hit.collider->transform().parent();
            if (parent && parent->GetComponent<SelectableCar>()) ChangeLane();
        }
    }
    Vector3 p = transform().position();
    p.z += movementSpeed * engine::Time::deltaTime();
    transform().SetPosition(p);
}

void CarPlatePoliceCarController::CarTurn() {
    if (!carTurnParent || !selectedPoint) return;
    CarPlateCheck::LaneSteering::CarTurn(*carTurnParent, carturnLocalPos, selectedPoint->position(), turnMoveSpeed, turnSpeed,
                                         rotationCurve, engine::Time::deltaTime());
}

void CarPlatePoliceCarController::Score(Decision decision) {
    SelectableCar* car = selectedCar.Get();
    // With no selected car the driver counts as innocent.
    const auto score = CarPlateCheck::CarPlateRules::Judge(decision, car && car->GetIsArrest());
    if (levelManager) levelManager->SetLevelSuccessAmount(score.amount);
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(score.feedback);
}

void CarPlatePoliceCarController::EndLevel() {
    // The guard keeps the success panel from being requested twice.
    if (_levelEnded) return;
    _levelEnded = true;
    const float share = CarPlateCheck::CarPlateRules::SuccessShare(levelManager ? levelManager->GetLevelSuccess() : 0.0f);
    if (GameManager* game = GameManager::instance()) game->ShowSuccessPanel(share, kEndDelay);
}

void CarPlatePoliceCarController::OnLetGOCarChase() {
    SelectableCar* car = selectedCar.Get();
    if (_levelEnded || !car) return;
    // The score must be added before the end check below, because EndLevel reads the running total
    // for the panel.
    Score(Decision::ChaseLetGo);
    ChangeLane();
    // Count the driver before asking for the end: with 3 drivers, letting the last one go raises
    // the cursor from 2 to 3, and IsLevelEnd turns true.
    if (levelManager) levelManager->OnCharPass();
    if (levelManager && levelManager->IsLevelEnd()) {
        car->OnChaseLetGO();
        // The level is over: nothing of the encounter stays tappable.
        HidePlate();
        if (carPlateUIControlller) carPlateUIControlller->ShowCarIDData(false);
        EndLevel();
        return;
    }
    HidePlate();
    if (carPlateUIControlller) carPlateUIControlller->ShowCarIDData(false);
    SetPoliceCarP(true);
    SetSpeed(false, false);
    isSelectedCar = false;
    if (raycastCarSelection) raycastCarSelection->OnCarUnSelected();
}

void CarPlatePoliceCarController::OnPullOverCar() {
    SelectableCar* car = selectedCar.Get();
    if (_levelEnded || !car) return;
    if (carPlateCamController) carPlateCamController->OnCarPullOver();
    if (raycastCarSelection) raycastCarSelection->OnCarPullOver();
    HidePlate();
    if (carPlateUIControlller) carPlateUIControlller->SetChaseSelections(false);
    car->OnPullOverCar();
    // Shared so that the elapsed time survives between calls of the callback and outlives this
    // method.
    auto elapsed = std::make_shared<float>(0.0f);
    engine::Ref<CarPlatePoliceCarController> self(this);
    StartCoroutine(MoreUtils::PelkoUtils::RunAfter(
        &gameObject(), kPullOverSlowDown,
        [self, elapsed] {
            if (!self) return;
            // Removes a growing part of the speed that is left: nothing at elapsed 0, half of it
            // at 0.375. This approaches zero without having to reach it, so the completion
            // callback sets the exact stop.
            self->movementSpeed += std::clamp(*elapsed / kPullOverSlowDown, 0.0f, 1.0f) * (0.0f - self->movementSpeed);
            *elapsed += engine::Time::deltaTime();
        },
        [self] {
            if (!self) return;
            self->movementSpeed = 0.0f;
            self->isSelectedCar = false;
        }));
    if (carPlateUIControlller) carPlateUIControlller->SetBoostButton(false);
}

void CarPlatePoliceCarController::OnCrashCar() {
    SelectableCar* car = selectedCar.Get();
    if (_levelEnded || !car) return;
    if (raycastCarSelection) raycastCarSelection->OnCarPullOver();
    HidePlate();
    if (carPlateUIControlller) carPlateUIControlller->SetChaseSelections(false);
    if (!carTurnParent) return;
    engine::Ref<CarPlatePoliceCarController> self(this);
    // Just the body lunges, by the same distance at which the chase ends, so it covers roughly the
    // gap left to the car. Shake, sound, haptics and the car's own crash reaction wait for the end
    // of the lunge, to fall together at contact.
    engine::Tweens::LocalMoveZ(*carTurnParent, carTurnParent->localPosition().z + chaseDistanceOffest, kRamLunge)
        .OnComplete([self] {
            if (!self) return;
            if (self->carPlateCamController) self->carPlateCamController->CameraShake();
            self->movementSpeed = 0.0f;
            if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::CarCrash2);
            ZeltaSDK::Helper::Vibrate(VibrationType::Medium);
            // Looked up again through the Ref, since the car may have gone during the lunge.
            if (SelectableCar* rammed = self->selectedCar.Get()) rammed->OnCarCrash();
            if (self->hitParticle) self->hitParticle->Play();
            self->isSelectedCar = false;
        });
}

void CarPlatePoliceCarController::OnLetGOTalk() {
    SelectableCar* car = selectedCar.Get();
    if (_levelEnded || !car) return;
    // Score before LetGO, which may end the level and read the total. The car's own reaction comes
    // last because LetGO resets the car and would otherwise undo what that reaction sets up.
    Score(Decision::TalkLetGo);
    LetGO();
    car->OnTalkLetGO();
}

void CarPlatePoliceCarController::OnTicketTalk() {
    SelectableCar* car = selectedCar.Get();
    if (_levelEnded || !car) return;
    Score(Decision::Fine);
    LetGO();
    car->ONTalkTicket();
}

void CarPlatePoliceCarController::OnArrestTalk() {
    SelectableCar* car = selectedCar.Get();
    if (_levelEnded || !car) return;
    Score(Decision::Arrest);
    car->OnTalkArrest();
    engine::Ref<CarPlatePoliceCarController> self(this);
    // The release waits kArrestClip seconds, as LetGO resets the driver and the car at once and
    // would cut the arrest short.
    StartCoroutine(MoreUtils::PelkoUtils::RunAfterComplete(&gameObject(), kArrestClip, [self] {
        if (self) self->LetGO();
    }));
}

// Common end of the talk decisions: resets the car, then either ends the level or returns the
// patrol car to cruising. It does not call OnCharPass itself, so the driver must already be
// counted for IsLevelEnd to be right.
void CarPlatePoliceCarController::LetGO() {
    isSelectedCar = false;
    if (SelectableCar* car = selectedCar.Get()) {
        car->ResetNPC();
        car->OnLevelReset();
    }
    if (levelManager && levelManager->IsLevelEnd()) {
        EndLevel();
        return;
    }
    HidePlate();
    if (carPlateUIControlller) carPlateUIControlller->ShowCarIDData(false);
    if (uICarIDController) uICarIDController->SetTalkPanel(false, "");
    SetPoliceCarP(true);
    SetSpeed(false, false);
    if (raycastCarSelection) raycastCarSelection->OnCarUnSelected();
    if (CarPlateCamController* cam = carPlateCamController.Get()) {
        // The follow writes position only, so the rotation set by GetCameraToCar has to be
        // restored here. Restore the pose before turning the follow on, so that it eases out from
        // the start pose.
        cam->OnLevelReset();
        cam->SetSpeedOffset(false);
        cam->SetSetActiveUpdate(true);
    }
    if (raycastCarSelection) raycastCarSelection->OnCarLetGO();
    if (auto* traffic = CarPlacementSystemManager::Instance()) traffic->SetMovementCars(true);
    SendToMiddleLane();
}
