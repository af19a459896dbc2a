#pragma once
// The player's police motorcycle: a drag steers and leans it; its speed follows its distance to the
// fleeing bike (a drag from far behind ramps it up, close by it falls back to its minimum).
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Rig;
class Transform;
class TwoBoneIKConstraint;
}  // namespace engine

namespace MotoLevel {

class MotoLevelManager;

// The rider's IK rigs and constraints, weighted together.
struct RigGroup {
    std::vector<engine::Ref<engine::Rig>> rig;
    std::vector<engine::Ref<engine::TwoBoneIKConstraint>> ik;
    void SetRigDatas(int weight);
};

class PlayerMotoController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    // Squared distances to the fleeing bike: slow down below the first, accelerate only beyond the second.
    static constexpr float kSlowDownSqrDistance = 30.0f;
    static constexpr float kAccelerateSqrDistance = 35.0f;
    static constexpr float kBrakePerSecond = 33.0f;
    static constexpr float kMaxRoll = 30.0f;
    static constexpr float kHandlebarPitch = -27.0f;
    static constexpr float kCheerEvery = 500.0f;

    float motoRotationValue = 20.0f;
    float motoRotationSpeed = 6.0f;
    float accelerationTime = 1.0f;
    engine::Vector3 copsPos;
    float interpolationDivider = 100.0f;
    float interpolationSpeed = 10.0f;
    float returnNormalTime = 3.0f;
    float rotationInterpolationAmount = 5.0f;
    float turnForwardAmount = 1.5f;
    float xMin = -4.0f;
    float xMax = 4.0f;
    float minSpeed = 10.0f;
    float maxSpeed = 20.0f;
    engine::Ref<MotoLevelManager> gameManager;
    engine::Ref<engine::Transform> objectToDrag;
    engine::Ref<engine::Transform> rotationObject;
    engine::Ref<engine::Transform> gidon;
    engine::Ref<engine::Transform> enemy;
    engine::Ref<engine::Transform> cops;
    std::vector<engine::Ref<engine::Transform>> models;
    engine::Ref<engine::Transform> activeModel;
    engine::Ref<engine::Transform> reelParent;
    std::vector<RigGroup> rigs;

    bool isChasing = false;
    float accelerationTimer = 0.0f;
    float moveSpeed = 0.0f;
    bool isInputDown = false;
    bool chaseEnded = false;
    engine::Vector3 inputStartPos;
    engine::Vector3 objectStartPos;
    engine::Vector3 objectNextPos;
    float distance = 0.0f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Reseting() override;
    // Steered object at its rest place, the drag starting there. The scene may bind it.
    void Resetter();

    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnMouseInputUp();
    void Acceleration(float targetSpeed);
    void LockMoveSpeedToEnemy();
    void CheckChaseEnded();
    void CheckRadioFeedback();
    void FixedUpdateObjectTransform();
    void SetObjectRotation();
    // The shown rider back on the bike, his ragdoll at rest, hidden.
    void StopCurrent();

    // Where a drag with the pointer at `pointer` steers to (x only; y and z kept).
    engine::Vector3 DragTarget(engine::Vector3 pointer) const;
    // The model index `SelectedCharacter` names, 0 (logged) when there is no such model.
    size_t SelectedModel() const;

private:
    bool Playing() const;
};

}  // namespace MotoLevel
