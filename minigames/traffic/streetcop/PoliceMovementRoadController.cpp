/*
 * Moves a transform by the distance covered along a path, not by steps from its last position.
 * MyUpdate advances that distance only while isActive is set, which callers do themselves.
 * SetRunPath swaps the walk path for the chase path and its speed; OnLevelReset goes back to the
 * walk, so AssingNewRoadPaths has to come before it.
 */
#include "minigames/traffic/streetcop/PoliceMovementRoadController.h"

#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/time/Time.h"

namespace CopPatrol {

void PoliceMovementRoadController::AssingNewRoadPaths(engine::PathCreator* walk, engine::PathCreator* run) {
    walkPath = walk;
    runPath = run;
}

void PoliceMovementRoadController::OnLevelInit(bool /*isRunner*/) { OnLevelReset(); }

void PoliceMovementRoadController::OnLevelReset() {
    isActive = false;
    currentSelectedPath = walkPath;
    currentSpeed = walkspeed;
    distanceTravelled = 0.0f;
    completedAmount = 0.0f;
    endOfPathInstruction = engine::EndOfPathInstruction::Stop;
}

void PoliceMovementRoadController::MoveOnPath() {
    auto* path = currentSelectedPath.Get();
    auto* mover = policeRef.Get();
    if (!path || !path->hasPath() || !mover) return;
    distanceTravelled += currentSpeed * engine::Time::deltaTime();
    const auto& vertex = path->path();
    mover->SetPosition(vertex.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    mover->SetRotation(vertex.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
    // The completion fraction comes from the same distance as the pose, so the two agree within a
    // frame.
    completedAmount = vertex.GetTimeAtDistance(distanceTravelled, endOfPathInstruction);
}

void PoliceMovementRoadController::MyUpdate() {
    if (isActive) MoveOnPath();
}

void PoliceMovementRoadController::SetRunPath() {
    auto* path = runPath.Get();
    auto* mover = policeRef.Get();
    if (!path || !path->hasPath() || !mover) return;
    // The chase starts where he stands: the path's first anchor goes to him, in the path's space.
    path->bezierPath().MovePoint(0, path->transform().InverseTransformPoint(mover->position()));
    // The moved anchor changes the curve, so the sampled path is refreshed before distance 0 is
    // read from it.
    path->TriggerPathUpdate();
    distanceTravelled = 0.0f;
    completedAmount = 0.0f;
    currentSelectedPath = path;
    currentSpeed = runSpeed;
}

void PoliceMovementRoadController::OnPathChanged() {
    auto* path = currentSelectedPath.Get();
    auto* mover = policeRef.Get();
    if (!path || !path->hasPath() || !mover) return;
    // After an edit the old distance may mean another spot; the nearest one keeps him in place.
    distanceTravelled = path->path().GetClosestDistanceAlongPath(mover->position());
}

}  // namespace CopPatrol
