/*
 * Turns a finger drag into a moving radar aim and reports the car the beam falls on. Each Update
 * casts the ray and draws the beam first, then reads the pointer; DragEvaluation computes the next
 * aim position and FixedUpdate eases the aim toward it and turns the gun. The cast keeps
 * currentCar and the manager's driver in step. Everything rests while input is locked, which lasts
 * from OnStart until a delayed unlock and again from CloseStageOne on.
 */
#include "minigames/traffic/pullover/PullOverRayController.h"

#include <algorithm>

#include "core/timers/MHelper.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "flow/narrator/CaptainController.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverUIController.h"

namespace Levels::PullOver {

void PullOverRayController::OnReset() {
    if (radarObject) radarObject->gameObject().SetActive(true);
    OnStart();
}

void PullOverRayController::OnStart() {
    for (auto& line : rayParameters.borderLines)
        if (line) line->gameObject().SetActive(true);
    if (tutohand) tutohand->SetActive(true);
    isInputLocked = true;
    // Drops an unlock still pending from an earlier start, which would otherwise cut the new delay
    // short.
    if (_unlock) StopCoroutine(_unlock);
    engine::Ref<PullOverRayController> self(this);
    _unlock = StartCoroutine(MHelper::DelayedAction(kUnlockDelay, [self] {
        if (!self) return;
        self->isInputLocked = false;
        // Clears the press as well, so dragging begins only with a new press that records fresh
        // start positions.
        self->isInputDown = false;
    }));
}

void PullOverRayController::CloseStageOne() {
    // A pending unlock would reopen the radar after the stage has closed.
    if (_unlock) StopCoroutine(_unlock);
    isInputLocked = true;
    isInputDown = false;
    if (radarObject) radarObject->gameObject().SetActive(false);
    for (auto& line : rayParameters.borderLines)
        if (line) line->gameObject().SetActive(false);
}

void PullOverRayController::CheckTutorialHand() {
    // Asks for the buttons only while the hand object is active; with the hand hidden this does
    // nothing.
    if (tutohand && tutohand->activeSelf() && _manager && _manager->UIController)
        _manager->UIController->Activate_StageOneButtons();
}

// The radar waits while the narrator speaks: the player reads the line first.
bool PullOverRayController::Busy() const {
    const CaptainController* captain = CaptainController::instance();
    return isInputLocked || (captain && captain->captainInUse);
}

void PullOverRayController::Update() {
    if (Busy()) return;
    CastAndDraw();
    if (engine::Input::GetMouseButtonDown(0)) {
        CheckTutorialHand();
        isInputDown = true;
        // Finger and aim starts are recorded together, since each later position is the aim's
        // start plus the finger's displacement.
        inputStartPos = engine::Input::mousePosition();
        if (moveCube) objStartPos = moveCube->localPosition();
    }
    if (engine::Input::GetMouseButton(0) && isInputDown) DragEvaluation();
    if (engine::Input::GetMouseButtonUp(0) && isInputDown) isInputDown = false;
}

void PullOverRayController::FixedUpdate() {
    if (Busy() || !isInputDown || !moveCube) return;
    // The share of the remaining way covered in this step, held to 1 so the aim cannot overshoot:
    // speed 10 and a step of 0.02 s cover a fifth.
    const float k = std::clamp(inputs.interpolationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    moveCube->SetLocalPosition(engine::Vector3::Lerp(moveCube->localPosition(), objNextPos, k));
    if (radarObject) radarObject->LookAt(moveCube->position());
    // Runs after the move, so its result is the goal of the next step.
    DragEvaluation();
}

void PullOverRayController::DragEvaluation() {
    if (!moveCube) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const float divider = inputs.interpolationDivider != 0.0f ? inputs.interpolationDivider : 1.0f;
    // Start minus pointer, subtracted again below, so the aim goes with the finger: from 300 to
    // 350 with a divider of 100, dx is -0.5 and cx is the start plus 0.5.
    const float dx = (inputStartPos.x - pointer.x) / divider;
    const float dy = (inputStartPos.y - pointer.y) / divider;
    const float cx = objStartPos.x - dx;
    const float cy = objStartPos.y - dy;
    const float step = 0.1f * engine::Time::deltaTime();
    // An unmoved finger lets the aim slide on in the direction it was displaced.
    if (cx == xDrunkLast)
        xDrunk += dx >= 0.0f ? -step : step;
    else
        xDrunk = cx;
    // Remembers the position without the slide; comparing against xDrunk would make a resting
    // finger look moved.
    xDrunkLast = cx;
    if (cy == yDrunkLast)
        yDrunk += dy >= 0.0f ? -step : step;
    else
        yDrunk = cy;
    yDrunkLast = cy;
    // Bounds apply to the goal only, and z is kept so the aim stays in its plane.
    objNextPos = {std::clamp(xDrunk, inputs.xMin, inputs.xMax), std::clamp(yDrunk, inputs.yMin, inputs.yMax),
                  moveCube->localPosition().z};
}

void PullOverRayController::SetBeam(engine::Vector3 end) {
    for (size_t i = 0; i < 3; ++i) {
        engine::LineRenderer* line = rayParameters.borderLines[i].Get();
        if (!line) continue;
        line->SetPositionCount(2);
        engine::Transform* from = rayParameters.borderTransforms[i].Get();
        // A missing border transform collapses that line to a point at the beam's end.
        line->SetPosition(0, from ? from->position() : end);
        line->SetPosition(1, end);
    }
}

void PullOverRayController::CastAndDraw() {
    if (!moveCube || !radarObject) return;
    const engine::Vector3 origin = radarObject->position();
    const engine::Vector3 aim = moveCube->position();
    engine::RaycastHit found;
    if (!engine::Physics::Raycast(origin, (aim - origin).normalized(), found, kRayLength)) {
        // Clearing the hit matters to the status line, which then shows the aim itself as the
        // beam's end.
        hit = {};
        SetBeam(aim);
        if (currentCar) currentCar->CarOutSight();
        currentCar = {};
        if (_manager) _manager->SetDriver(nullptr);
        return;
    }
    hit = found;
    SetBeam(found.point);
    engine::GameObject* hitObject = found.collider ? &found.collider->gameObject() : nullptr;
    // While the beam stays on the same object the component lookup is skipped.
    if (!currentCar || !hitObject || hitObject != &currentCar->gameObject()) {
        PullOverCar* car = hitObject ? hitObject->GetComponent<PullOverCar>() : nullptr;
        // An object that is not a car leaves the current car selected; a miss or another car
        // replaces it.
        if (!car) return;
        // The old car is released before the new one takes its place, so just one is held in
        // sight.
        if (currentCar) currentCar->CarOutSight();
        currentCar = engine::Ref<PullOverCar>(car);
        if (_manager) _manager->SetDriver(car);
    }
    CheckTutorialHand();
    // Repeated on each cast that finds the car, not only on the first.
    currentCar->CarInSightOfRadar();
}

}  // namespace Levels::PullOver
