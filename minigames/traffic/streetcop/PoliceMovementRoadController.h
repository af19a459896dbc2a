#pragma once
// Carries the officer, or a fleeing suspect, along a path at a speed: the walk path while patrolling,
// the chase path once a runner bolts.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/paths/EndOfPathInstruction.h"

namespace engine {
class PathCreator;
class Transform;
}  // namespace engine

namespace CopPatrol {

class PoliceMovementRoadController : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::Transform> policeRef;
    engine::Ref<engine::PathCreator> walkPath, runPath;
    float walkspeed = 5.0f;
    float runSpeed = 5.0f;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;

    float currentSpeed = 0.0f;
    float distanceTravelled = 0.0f;
    engine::Ref<engine::PathCreator> currentSelectedPath;
    bool isActive = false;
    float completedAmount = 0.0f;

    void AssingNewRoadPaths(engine::PathCreator* walk, engine::PathCreator* run);
    void OnLevelInit(bool isRunner);
    void OnLevelReset();
    void MoveOnPath();
    void MyUpdate();
    void SetRunPath();
    void OnPathChanged();
    void SetCurrentSpeed(float speed) { currentSpeed = speed; }
};

}  // namespace CopPatrol
