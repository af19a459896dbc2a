/*
 * Advances a bike along a path by adding up distance in physics steps, and restores it for another
 * round. The manager's state gates that distance and its acceleration scales it;
 * ChaseLevel::PlaceOnPath turns the sum into a place on the road. Reseting zeroes the distance,
 * reseats the rider and reapplies the manager's stored poses.
 */
#include "minigames/chase/moto/MotoPathFollower.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/time/Time.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/moto/MotoLevelManager.h"

namespace MotoLevel {

void MotoPathFollower::FixedUpdate() {
    const MotoLevelManager* manager = gameManager.Get();
    if (!canMove || !manager || manager->IsThatState(MotoState::Wait) || manager->IsThatState(MotoState::Win)) return;
    // At speed 14, a 0.02 s step and acceleration 1 this adds 0.28 units.
    distanceTravelled += speed * engine::Time::fixedDeltaTime() * manager->acceleration;
    if (engine::PathCreator* road = pathCreator.Get()) ChaseLevel::PlaceOnPath(transform(), *road, distanceTravelled);
}

void MotoPathFollower::Reseting() {
    distanceTravelled = 0.0f;
    canMove = true;
    // A kicked rider lies in the world: back on his seat.
    if (engine::Transform* rider = charModel.Get(); rider && reelParent) {
        // Reparent before the two calls below: their zero offset and identity rotation mean the
        // seat only relative to the holder.
        rider->SetParent(reelParent.Get(), false);
        rider->SetLocalPosition(engine::Vector3::zero);
        rider->SetLocalRotation(engine::Quaternion::identity);
    }
    if (const MotoLevelManager* manager = gameManager.Get()) {
        const size_t base = MotoLevelManager::kFleeingPoses;
        // Children are found by order, so the lean must stay first under the bike, with the
        // rider's holder before the bike model.
        engine::Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
        engine::Transform* firstChild = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
        engine::Transform* secondChild = first && first->childCount() > 1 ? first->GetChild(1) : nullptr;
        if (const auto* pose = manager->Pose(base)) ApplyPose(transform(), *pose);
        if (const auto* pose = manager->Pose(base + 1); pose && first) ApplyPose(*first, *pose);
        if (const auto* pose = manager->Pose(base + 2); pose && firstChild) ApplyPose(*firstChild, *pose);
        if (const auto* pose = manager->Pose(base + 3); pose && secondChild) ApplyPose(*secondChild, *pose);
    }
    if (engine::Transform* hips = playerHips.Get()) {
        hips->SetLocalPosition(playerHipsPos);
        hips->SetLocalEulerAngles(playerHipsRot);
    }
}

}  // namespace MotoLevel
