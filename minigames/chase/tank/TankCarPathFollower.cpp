/*
 * Advances a vehicle by distance and places it on its road from that single number. Update first
 * decides whether a waiting pursuer starts, then moves only while the manager's state is None, so
 * a decided chase stops the vehicles. The pursuers and the manager's progress bar read the fleeing
 * car's distanceTravelled too.
 */
#include "minigames/chase/tank/TankCarPathFollower.h"

#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/tank/TankGameManager.h"

namespace TankLevel {

void TankCarPathFollower::Update() {
    const TankCarPathFollower* fleeing = enemyCar.Get();
    if (ChaseLevel::PursuerWakes(isCop, canMove, fleeing ? fleeing->distanceTravelled : 0.0f)) {
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Siren);
        canMove = true;
    }
    const TankGameManager* manager = gameManager.Get();
    if (!canMove || !manager || !manager->IsThatState(TankState::None)) return;
    distanceTravelled += speed * engine::Time::deltaTime();
    if (engine::PathCreator* road = pathCreator.Get()) ChaseLevel::PlaceOnPath(transform(), *road, distanceTravelled);
}

void TankCarPathFollower::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kFinishTag)) return;
    if (TankGameManager* manager = gameManager.Get()) manager->GameFailed();
}

// Poses are restored before the road placement, so the road decides if this transform is among
// them. canMove comes back on only for a vehicle that is no cop; a pursuer waits for Update.
void TankCarPathFollower::Reseting() {
    canMove = false;
    distanceTravelled = 0.0f;
    ChaseLevel::RestorePoses(trs, transforms);
    // Back at the start of the road for a replay.
    if (engine::PathCreator* road = pathCreator.Get()) ChaseLevel::PlaceOnPath(transform(), *road, 0.0f);
    if (!isCop) canMove = true;
}

namespace {
// Holds a Ref instead of this and tests it after the waits, as the vehicle may be gone by then.
engine::Routine StartAfter(engine::Ref<TankCarPathFollower> self, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    co_await engine::NextFrame{};
    if (self) self->canMove = true;
}
}  // namespace

void TankCarPathFollower::Starter() { StartCoroutine(StartAfter(engine::Ref<TankCarPathFollower>(this), waitTime)); }

float TankCarPathFollower::RoadLength() const {
    engine::PathCreator* road = pathCreator.Get();
    return road && road->hasPath() ? road->path().length() : 0.0f;
}

}  // namespace TankLevel
