/*
 * Runs one traffic car through a cycle: it waits in reserve, SendCar puts it on the road, Update
 * drives it, and it is either recycled when the patrol car gets near or stopped by OnPullOverCar
 * or OnCarCrash. Both of those moves end in OnChaseMovementEnded, which stages the talk. The
 * recycling paths call OnLevelReset and then OnLevelInit, in that order. While driving, the root
 * transform carries the travel along z and carTurnParent carries the lane offset and steering.
 */
#include "minigames/traffic/carplate/SelectableCar.h"

#include "core/pelko/PelkoUtils.h"
#include "core/sound/SoundManager.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"
#include "minigames/traffic/carplate/CarPlateCamController.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateSelectableNpc.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/LaneSteering.h"
#include "minigames/traffic/carplate/UICarIDController.h"

namespace CarPlateCheck {

using engine::Vector3;

namespace {
// The talk is always staged with the car at the right roadside.
const Vector3 kTalkBodyLocal{6.25f, 0.0f, 1.9912f};
}  // namespace

void SelectableCar::OnLevelInit() {
    isOnChase = false;
    isOnReserve = true;
    isActive = false;
    // The current pose becomes the one OnLevelReset returns to. Initialising again without a reset
    // first would make the car's place on the road its new start.
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
    movementSpeed = minSpeed;
    if (carTurnParent) carturnLocalPos = carTurnParent->localPosition();
    SetOutline(false);
    const int32_t lanes = static_cast<int32_t>(roadPoints.size());
    selectedID = lanes > 0 ? engine::Random::Range(0, lanes) : 0;
    selectedPoint = lanes > 0 ? roadPoints[static_cast<size_t>(selectedID)] : engine::Ref<engine::Transform>{};
    if (carTurnParent && !mCollider) mCollider = engine::Ref<engine::Collider>(carTurnParent->GetComponent<engine::Collider>());
    if (mCollider) mCollider->SetEnabled(true);
    SetTurnPosition();
    _initialised = true;
}

void SelectableCar::OnLevelReset() {
    // Running roadside moves are stopped first, otherwise they would go on moving the body after
    // it has been put back.
    StopMoves();
    isOnChase = false;
    isOnReserve = true;
    if (mCollider) mCollider->SetEnabled(true);
    SetOutline(false);
    // Before the first OnLevelInit no pose has been recorded, so there is nothing to restore.
    if (_initialised) startPosRot.ReSetTransformValues(transform(), true);
    if (carTurnParent) {
        carTurnParent->SetLocalPosition(carturnLocalPos);
        carTurnParent->SetRotation(engine::Quaternion::identity);
    }
}

void SelectableCar::Update() {
    if (!isActive) return;
    SetSpeedOnPath();
    if (!isActive) return;  // went back to the reserve
    MoveCarForward();
    CarTurn();
}

// A chased car holds minSpeed and skips the distance check, so it is not recycled while the patrol
// car closes in. For the others the gap is car z minus patrol z: with the default limit of 4, a
// car at 110 with the patrol at 100 drives on, while one at 103 goes back to the reserve. A car
// already behind has a negative gap and goes back too.
void SelectableCar::SetSpeedOnPath() {
    if (isOnChase) {
        movementSpeed = minSpeed;
        return;
    }
    if (!playerRef) return;
    if (transform().position().z - playerRef->GetZPos() <= maxUnReserveDist) {
        OnLevelReset();
        OnLevelInit();
    }
}

void SelectableCar::MoveCarForward() {
    Vector3 p = transform().position();
    p.z += movementSpeed * engine::Time::deltaTime();
    transform().SetPosition(p);
}

void SelectableCar::CarTurn() {
    if (!carTurnParent || !selectedPoint) return;
    LaneSteering::CarTurn(*carTurnParent, carturnLocalPos, selectedPoint->position(), turnMoveSpeed, turnSpeed, rotationCurve,
                          engine::Time::deltaTime());
}

// Takes x and y from the lane but keeps the body's own z. The result is both the steering input
// for CarTurn and the place OnLevelReset returns the body to.
void SelectableCar::SetTurnPosition() {
    if (!carTurnParent || !selectedPoint) return;
    const Vector3 lane = selectedPoint->localPosition();
    carturnLocalPos = {lane.x, lane.y, carTurnParent->localPosition().z};
}

// Snaps the body to its lane in x and moves the root in z. The distance counts from the patrol
// car's point for the same lane: 40 with that point at z 100 gives 140. Without a patrol car or
// lane point, forwadDist itself is the world z.
void SelectableCar::SendCar(float forwadDist) {
    if (carTurnParent && selectedPoint) MoreUtils::PelkoUtils::SetGlobalPosX(carTurnParent.Get(), selectedPoint->position().x);
    isOnReserve = false;
    float z = forwadDist;
    if (playerRef)
        if (engine::Transform* lane = playerRef->GetSelectedPoint(selectedID)) z += lane->position().z;
    MoreUtils::PelkoUtils::SetGlobalPosZ(&transform(), z);
    isActive = true;
}

void SelectableCar::SetOutline(bool active) {
    for (auto& outline : outlines)
        if (outline) outline->SetEnabled(active);
}

// With its collider off the car can't be hit by another cast. It stays off until OnLevelReset or
// OnLevelInit turns it on again.
void SelectableCar::OnCarSelected() {
    if (mCollider) mCollider->SetEnabled(false);
}

void SelectableCar::SetRetainedData(const CarPlaceCharData& card) { myRetainData = card; }

void SelectableCar::OnPullOverCar() {
    // Stops Update from driving and steering, which would otherwise compete with the routine for
    // the car's position.
    isActive = false;
    // Lane 0 pulls over to the left side, every other lane to the right, with the yaw mirrored to
    // match.
    if (selectedID != 0)
        MoveCarToPullPos(6.25f, 15.0f);
    else
        MoveCarToPullPos(-6.25f, -15.0f);
}

// side is an absolute x, not an offset. pulloverSpeed is used as a distance here: with the default
// 2, a body at z 100 ends at 102, and kPullOverTime alone sets how long that takes.
void SelectableCar::MoveCarToPullPos(float side, float degree) {
    if (!carTurnParent) return;
    const Vector3 at = carTurnParent->position();
    // The callback holds a Ref and tests it, because the car may be gone by the time the move
    // ends.
    engine::Ref<SelectableCar> self(this);
    pullOverRoutine = StartCoroutine(MoreUtils::PelkoUtils::MoveRotateTo(
        carTurnParent.Get(), {side, at.y, at.z + pulloverSpeed}, {0.0f, degree, 0.0f}, kPullOverTime, 0.0f, nullptr, [self] {
            if (self) self->OnChaseMovementEnded();
        }));
}

void SelectableCar::OnCarCrash() {
    isActive = false;
    if (smokeParticleP) smokeParticleP->SetActive(true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::CarStop);
    if (!carTurnParent) return;
    const Vector3 at = carTurnParent->position();
    engine::Ref<SelectableCar> self(this);
    // The body slides toward negative x and ahead while spinning almost right round: from x 2, z
    // 50 it ends at x -1.5, z 56 with a yaw of -175. The callback then clears the smoke and goes
    // on to the same talk staging as a normal pull-over.
    crashRoutine = StartCoroutine(MoreUtils::PelkoUtils::MoveRotateTo(
        carTurnParent.Get(), {at.x - 3.5f, at.y, at.z + 6.0f}, {0.0f, -175.0f, 0.0f}, kCrashTime, 0.0f, nullptr, [self] {
            if (!self) return;
            if (self->smokeParticleP) self->smokeParticleP->SetActive(false);
            self->OnChaseMovementEnded();
        }));
}

void SelectableCar::StopMoves() {
    MoreUtils::PelkoUtils::TryStopRoutine(this, pullOverRoutine);
    MoreUtils::PelkoUtils::TryStopRoutine(this, crashRoutine);
}

void SelectableCar::OnChaseMovementEnded() {
    StopMoves();
    SetOutline(false);
    if (carTurnParent) {
        // The body takes the staged spot before GetCameraToCar receives it, so the camera is not
        // given the place where the pull-over or crash ended.
        carTurnParent->SetLocalPosition(kTalkBodyLocal);
        carTurnParent->SetRotation(engine::Quaternion::identity);
    }
    selectedChar = engine::Ref<engine::Transform>(levelManager ? levelManager->GetLevelNPC() : nullptr);
    if (uICarIDRef) uICarIDRef->SetTalkPanel(true, myRetainData.npcTalk);
    if (engine::Transform* figure = selectedChar.Get()) {
        // Parenting without keeping the world pose and then zeroing the local one puts the figure
        // exactly on npcPlacerPos.
        figure->SetParent(npcPlacerPos.Get(), false);
        figure->SetLocalPosition(Vector3::zero);
        figure->SetLocalRotation(engine::Quaternion::identity);
        selectedNPCRef = engine::Ref<CarPlateSelectableNpc>(figure->GetComponent<CarPlateSelectableNpc>());
        if (selectedNPCRef) {
            selectedNPCRef->OnNPCSelected();
            selectedNPCRef->SetRigLayer(true);
        }
    } else {
        // Drops the driver of an earlier talk, so OnTalkArrest and ResetNPC can't act on the wrong
        // figure.
        selectedNPCRef = {};
    }
    if (auto* traffic = CarPlacementSystemManager::Instance()) traffic->SetMovementCars(false);
    if (playerRef) playerRef->SetPoliceCarP(false);
    if (camRef && carTurnParent) camRef->GetCameraToCar(*carTurnParent);
    if (uIControlller) uIControlller->SetTalkSelections(true);
    if (levelManager) levelManager->OnCharPass();
}

// Letting a car go during the chase skips OnChaseMovementEnded, so OnCharPass is called here
// instead. OnTalkLetGO and ONTalkTicket leave it out because staging the talk has already made
// that call.
void SelectableCar::OnChaseLetGO() {
    if (levelManager) levelManager->OnCharPass();
    OnLevelReset();
    OnLevelInit();
}

void SelectableCar::OnTalkLetGO() {
    OnLevelReset();
    OnLevelInit();
}

void SelectableCar::ONTalkTicket() {
    OnLevelReset();
    OnLevelInit();
}

// Unlike the other outcomes, an arrest does not recycle the car, which stays staged at the
// roadside. Only a driver marked isWanted is reported to the GameManager.
void SelectableCar::OnTalkArrest() {
    if (uICarIDRef) {
        uICarIDRef->SetIdPanel(false);
        uICarIDRef->SetTalkPanel(false, "");
    }
    if (camRef) camRef->OnNpcHandCuffs();
    if (CarPlateSelectableNpc* npc = selectedNPCRef.Get()) {
        npc->PlayArrest();
        if (npc->isWanted)
            if (GameManager* game = GameManager::instance()) game->SetWantedPersonCaptured(npc->wantedPersonID);
    }
}

void SelectableCar::ResetNPC() {
    if (CarPlateSelectableNpc* npc = selectedNPCRef.Get()) npc->OnLevelReset();
}

}  // namespace CarPlateCheck
