/*
 * Turns a press of the left button into plug moves while the game is in the Play state. Update
 * casts a ray through the pointer twice per press: the first hit may pick and lift a plug, the
 * second may send the picked plug to a socket. selectedPlug carries the choice from one press to a
 * later one. RopeMovementController reaches this object through Instance() and clears that choice
 * as well.
 */
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"

namespace BombDefuseLevel {
namespace {
engine::Ref<RopeInputHandler> g_instance;
constexpr float kRayLength = 20.0f;
}  // namespace

RopeInputHandler* RopeInputHandler::Instance() { return g_instance.Get(); }

void RopeInputHandler::Awake() { g_instance = engine::Ref<RopeInputHandler>(this); }

void RopeInputHandler::OnDestroy() {
    // Clears the registration just when it is still this object's, so a handler that registered
    // later stays reachable.
    if (g_instance.Get() == this) g_instance.Reset();
}

// hitObject is written on a hit alone, so test the result before using it. A missing game, level
// or camera counts as a miss.
bool RopeInputHandler::CastPointer(engine::GameObject*& hitObject) const {
    const RopeGameManager* game = gameManager.Get();
    const RopeLevelManager* level = game ? game->levelManager.Get() : nullptr;
    engine::Camera* camera = level ? level->gameCamera.Get() : nullptr;
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, kRayLength))
        return false;
    if (!hit.collider) return false;
    hitObject = &hit.collider->gameObject();
    return true;
}

void RopeInputHandler::Update() {
    RopeGameManager* game = gameManager.Get();
    if (!game || game->gameState != RopeGameState::Play || !engine::Input::GetMouseButtonDown(0)) return;
    anyInputPressed = true;
    engine::GameObject* hitObject = nullptr;
    // While a plug is selected, tapping another one changes nothing.
    if (CastPointer(hitObject) && !selectedPlug && hitObject->CompareTag("Plug")) {
        selectedPlug = engine::Ref<engine::GameObject>(hitObject);
        if (auto* plug = hitObject->GetComponent<RopeMovementController>()) plug->MoveTop();
    }
    // Cast again: the lift above may have moved the plug out of the ray's way.
    hitObject = nullptr;
    if (CastPointer(hitObject) && selectedPlug && hitObject->CompareTag("PlugEnter")) {
        // DropDown already clears the selection; the reset below also covers a plug that has no
        // controller.
        engine::GameObject* plugObject = selectedPlug.Get();
        if (auto* plug = plugObject->GetComponent<RopeMovementController>())
            plug->DropDown(hitObject->transform().position());
        selectedPlug.Reset();
    }
}

}  // namespace BombDefuseLevel
