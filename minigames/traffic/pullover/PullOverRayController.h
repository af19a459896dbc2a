#pragma once
// The radar gun of stage one. A drag moves the aim inside its bounds (it keeps sliding slowly while
// the finger rests); a ray from the gun toward the aim picks the car in sight, which slows down and
// fills its speed tag.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "minigames/shared/DragInputs.h"
#include "minigames/traffic/pullover/PatrolRayParameters.h"

class PullOverCar;

namespace Levels::PullOver {

class PullOverManager;

class PullOverRayController : public engine::Behaviour {
public:
    static constexpr float kRayLength = 80.0f;
    static constexpr float kUnlockDelay = 1.5f;

    engine::Ref<PullOverManager> _manager;
    DragInputs inputs;
    PatrolRayParameters rayParameters;
    engine::Ref<engine::Transform> moveCube;
    engine::Ref<engine::Transform> radarObject;
    engine::Ref<PullOverCar> currentCar;
    bool isInputLocked = true;
    bool isInputDown = false;
    engine::Vector3 inputStartPos;
    engine::Vector3 objNextPos;
    engine::Vector3 objStartPos;
    float xDrunkLast = 0.0f;
    float yDrunkLast = 0.0f;
    float xDrunk = 0.0f;
    float yDrunk = 0.0f;
    engine::Ref<engine::GameObject> tutohand;
    engine::RaycastHit hit;

    void OnReset();
    void OnStart();
    void CloseStageOne();
    void OnEndGame() { isInputLocked = true; }
    void OnMouseInputUp() { isInputDown = false; }
    void CheckTutorialHand();

    void Update() override;
    void FixedUpdate() override;

    // One cast from the gun toward the aim, with the beam drawn; public for the console and tests.
    void CastAndDraw();
    void DragEvaluation();

private:
    bool Busy() const;
    void SetBeam(engine::Vector3 end);
    engine::Coroutine _unlock;
};

}  // namespace Levels::PullOver
