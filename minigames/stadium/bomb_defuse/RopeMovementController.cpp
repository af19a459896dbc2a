/*
 * Moves one plug through lift, sideways travel and lowering. MoveTop starts the lift, DropDown
 * starts the travel, and Update advances whichever of goingUp, keepMoving and goingDown is set,
 * the end of the travel leading into the lowering. The collision calculator hears of the plug when
 * a lift starts and again when the lowering ends. A lift needs a target, set by
 * SetTargetUpPosition or by the previous drop.
 */
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rope.h"
#include "engine/time/Time.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"

namespace BombDefuseLevel {
namespace {

constexpr float kDownRay = 10.0f;

// The collider straight below the plug, or null.
engine::GameObject* Below(const engine::Transform& plug) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(plug.position(), engine::Vector3(0, -1, 0), hit, kDownRay) || !hit.collider)
        return nullptr;
    return &hit.collider->gameObject();
}

}  // namespace

void RopeMovementController::MoveTop() {
    // A plug that has finished rising refuses another lift, which would overwrite plugOldPosition
    // with its raised place.
    if (!canGoUp) return;
    plugOldPosition = transform().position();
    isDrag = true;
    goingUp = true;
    if (auto* calc = RopeCollisionCalculator::Instance()) calc->AnySelected();
}

void RopeMovementController::DropDown(engine::Vector3 next) {
    if (auto* input = RopeInputHandler::Instance()) input->selectedPlug.Reset();
    engine::Vector3 here = transform().position();
    // Just x is taken from the destination, so the plug slides at its present height: from (0.5,
    // 2, 1) towards (1.5, 0, 3) it heads for (1.5, 2, 1).
    plugTargetClickDropPosition = engine::Vector3(next.x, here.y, here.z);
    isDrag = false;
    keepMoving = true;
}

void RopeMovementController::SetTargetUpPosition(float x) {
    keepMoving = false;
    canGoUp = true;
    isDrag = false;
    plugTargetUpPosition = engine::Vector3(x, yUpPos, zPos);
}

void RopeMovementController::Reseting() {
    keepMoving = false;
    canGoUp = true;
    isDrag = false;
}

void RopeMovementController::ResetInGame() {
    Reseting();
    isSwipe = false;
    plugOldPosition = engine::Vector3();
    plugTargetSwipeDropPosition = engine::Vector3();
}

// Advances one frame and returns true on arrival, meaning within 0.00001 units. At speed 5 a frame
// of 0.02 s covers 0.1 units.
bool RopeMovementController::MoveTowards(engine::Vector3 target, float frameTime) {
    engine::Transform& t = transform();
    t.SetPosition(engine::Vector3::MoveTowards(t.position(), target, plugMoveSpeed() * frameTime));
    return (t.position() - target).sqrMagnitude() < 1e-10f;
}

void RopeMovementController::Update() {
    RopeGameManager* game = gameManager.Get();
    // Leaving Play freezes a plug in mid-move, with its flags kept.
    if (!game || game->gameState != RopeGameState::Play) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();

    // Every press binds the rope's end to this plug again, so a rope rebound elsewhere follows its plug.
    if (engine::Input::GetMouseButtonDown(0))
        if (engine::Rope* rope = myRope.Get()) rope->BindFirstNode(&t);
    if (engine::Input::GetMouseButton(0) && !goingUp && isDrag) {
        // Looked up before the plug moves, so the drop target comes from what was below it at the
        // start of this frame.
        engine::GameObject* below = Below(t);
        // Limits a single frame's drag: with a sensitivity of 10, an axis value of 3 gives about
        // 0.52 and is cut to 0.5.
        float dx = std::clamp(engine::Input::GetAxis("Mouse X") * sensitivity * engine::Mathf::Deg2Rad, -0.5f, 0.5f);
        engine::Vector3 p = t.position();
        p.x = std::clamp(p.x + dx, -2.5f, 2.5f);
        p.z = zPos;
        t.SetPosition(p);
        // A press without sideways movement leaves isSwipe false, so the plug stays raised for a
        // later tap on a socket. Over empty space the drop target is the old place; over anything
        // but a socket the earlier target stands.
        if (p.x != plugOldPosition.x) {
            isSwipe = true;
            if (!below) plugTargetSwipeDropPosition = plugOldPosition;
            else if (below->CompareTag("PlugEnter")) plugTargetSwipeDropPosition = below->transform().position();
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isDrag = false;
        if (isSwipe) DropDown(plugTargetSwipeDropPosition);
    }
    if (keepMoving && MoveTowards(plugTargetClickDropPosition, dt)) {
        engine::GameObject* below = Below(t);
        if (below && below->CompareTag("Plug")) {
            // keepMoving stays set, so the way back runs through this same arrival check.
            DropDown(plugOldPosition);  // the socket is taken
        } else {
            plugTargetDownPosition = engine::Vector3(t.position().x, yStartPos, zPos);
            plugOldPosition = engine::Vector3();
            plugTargetSwipeDropPosition = engine::Vector3();
            goingDown = true;
            keepMoving = false;
            isSwipe = false;
            canGoUp = true;
            isDrag = false;
        }
    }
    if (goingDown && MoveTowards(plugTargetDownPosition, dt)) {
        plugTargetDownPosition = engine::Vector3();
        plugTargetClickDropPosition = engine::Vector3();
        goingDown = false;
        // The next lift must rise from the new socket's x. The calculator is told once the plug is
        // fully down.
        plugTargetUpPosition = engine::Vector3(t.position().x, yUpPos, zPos);
        if (auto* calc = RopeCollisionCalculator::Instance()) calc->AnyReleased();
    }
    if (goingUp && MoveTowards(plugTargetUpPosition, dt)) {
        goingUp = false;
        canGoUp = false;
    }
}

// Without a handler the speed equals the handler's own default.
float RopeMovementController::plugMoveSpeed() const {
    if (auto* input = RopeInputHandler::Instance()) return input->plugMoveSpeed;
    return 5.0f;
}

}  // namespace BombDefuseLevel
