/*
 * Drives a seat that is first cut along a path and then pulled apart by two mirrored hands.
 * SetCamTransform prepares everything through Init and lets input in when the camera arrives.
 * Update then works by section: Cikarma turns a vertical drag into distance along the path, Acma
 * turns a horizontal drag into hand positions, and Toplama leaves the rest to MalManager. One
 * blend shape on the seat mesh shows the progress of both steps.
 */
#include "minigames/checkpoint/border/KoltukKesme.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/border/MalManager.h"

namespace {
void SetLocalX(const engine::Ref<engine::GameObject>& object, float x) {
    if (auto* o = object.Get()) {
        engine::Vector3 p = o->transform().localPosition();
        p.x = x;
        o->transform().SetLocalPosition(p);
    }
}

// A missing object reads as 0, which the clamps in Update then bring into the hands' range.
float LocalX(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform().localPosition().x : 0.0f;
}
}  // namespace

void KoltukKesme::SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                                  const BorderCheckController::CheckTool* tool) {
    TakeOver(controller, tool);
    if (auto* camera = cam.Get()) {
        engine::Ref<KoltukKesme> self(this);
        // Input, tutorial and tool wait for the camera to arrive, while Init below runs at once
        // and hides the tutorial until then. The Ref is tested because the stage may be destroyed
        // during the flight.
        engine::Tweens::LocalMove(camera->transform(), position, kCameraFlight).OnComplete([self] {
            if (!self) return;
            Show(self->tutorial, true);
            self->_inMechanicReady = true;
            Show(self->_checkTool.tool, true);
            Show(self->kisimim, true);
        });
    }
    Init();
    if (auto* camera = cam.Get()) engine::Tweens::LocalRotate(camera->transform(), rotation, kCameraFlight);
}

void KoltukKesme::Init() {
    distanceTravelled = 0.0f;
    // The pieces show from the start but cannot be touched until the seat is open.
    SetMalActiveState(true);
    SetMalColliderState(false);
    if (auto* mal = MalManager::instance()) mal->Init(mallar, _camToplamaPosition, _camToplamaRotation);
    Show(el3DParent, false);
    Show(acmaTutorial, false);
    Show(tutorial, false);
    // The animator is enabled from the end of the cut until the first pull; outside that span the
    // blend weight is set from code.
    if (auto* animator = koltukMeshAnimator.Get()) animator->SetEnabled(false);
    SetBlend(0.0f);
    SetLocalX(solEl, kHandStartX);
    SetLocalX(sagEl, -kHandStartX);
    // Percentage still closed, from 100 with a hand at 0.95 to 0 at 2.0. The start at 1.055 gives
    // 0.945 * 100 / 1.05 = 90, matching the lining's alpha of 0.9.
    _openness = (2.0f - kHandStartX) * 100.0f / 1.05f;
    // distanceTravelled must already be 0 here, as it decides the point where the cutter is put.
    PlaceTool();
    if (auto* lining = koltukAstar.Get()) lining->SetColor(kLiningColor);
    _isDown = false;
    SetSection(StageSection::Cikarma);
}

void KoltukKesme::SetBlend(float weight) {
    if (auto* mesh = koltukMesh.Get()) mesh->SetBlendShapeWeight(0, weight);
}

void KoltukKesme::PlaceTool() {
    auto* tool = _checkTool.tool.Get();
    auto* path = pathCreator.Get();
    if (tool && path && path->hasPath())
        tool->transform().SetPosition(path->path().GetPointAtDistance(distanceTravelled, endOfPathInstruction));
}

// Returns the seat to its uncut look as well as hiding the parts, so a disabled stage leaves no
// half-open mesh or hands behind.
void KoltukKesme::CloseKisimim() {
    Show(acmaTutorial, false);
    Show(el3DParent, false);
    if (auto* animator = koltukMeshAnimator.Get()) animator->SetEnabled(false);
    SetBlend(0.0f);
    ShowAll(toplamKisimlar, false);
}

void KoltukKesme::Update() {
    auto* controller = _checkController.Get();
    if (!controller || !controller->IsGameReady() || !_inMechanicReady) return;
    const engine::Vector2 pointer = Pointer();
    if (_section == StageSection::Cikarma) {
        if (engine::Input::GetMouseButtonDown(0)) {
            // Keeping the distance reached so far lets a cut be made in several swipes, each going
            // on from the last.
            _distanceTravelledStart = distanceTravelled;
            startMousePos = pointer;
            _isDown = true;
            Show(tutorialHand, false);
        }
        if (engine::Input::GetMouseButton(0) && _isDown) {
            // A downward swipe cuts; an upward one moves the cutter back.
            distanceTravelled = _distanceTravelledStart + (startMousePos.y - pointer.y) * 0.5f / swipeWidth;
            // With a swipeWidth of 500, a drag of 320 down gives 320 * 0.5 / 500 = 0.32, the full
            // cut. The cap keeps a longer swipe from running past it.
            distanceTravelled = std::min(distanceTravelled, kCutLength);
            PlaceTool();
            // The cut itself opens the seam slightly, to a weight of 2 when complete; the pull
            // takes over from there.
            SetBlend(2.0f * distanceTravelled / kCutLength);
            if (distanceTravelled >= kCutLength) {
                // Dropping the press here means the swipe that ends the cut cannot also pull the
                // hands; Acma needs a fresh press.
                _isDown = false;
                Show(tutorial, false);
                Show(_checkTool.tool, false);
                SetSection(StageSection::Acma);
                if (auto* animator = koltukMeshAnimator.Get()) animator->SetEnabled(true);
                Show(el3DParent, true);
                Show(acmaTutorial, true);
            }
        }
    } else if (_section == StageSection::Acma) {
        if (engine::Input::GetMouseButtonDown(0)) {
            Show(acmaTutorial, false);
            _solElStartX = LocalX(solEl);
            _sagElStartX = LocalX(sagEl);
            if (auto* animator = koltukMeshAnimator.Get()) animator->SetEnabled(false);
            startMousePos = pointer;
            _isDown = true;
            // The half of the screen pressed picks the leading hand, and it stays the leader until
            // the next press.
            _solElMi = pointer.x < static_cast<float>(engine::Screen::width()) / 2.0f;
        }
        if (engine::Input::GetMouseButton(0) && _isDown) {
            // Dragging left gives a positive p. The left hand sits at positive x and the right at
            // negative x, so an outward drag on either side takes its hand away from zero.
            const float p = (startMousePos.x - pointer.x) / 100.0f;
            const float right = std::clamp(_sagElStartX + p, -2.0f, -0.95f);
            const float left = std::clamp(_solElStartX + p, 0.95f, 2.0f);
            if (_solElMi) {
                SetLocalX(solEl, left);
                // The other hand mirrors the leader. From 1.055, a leftward drag of 94.5 puts the
                // left hand at 2.0 and the right at -2.0, and the closed percentage falls to 0.
                SetLocalX(sagEl, -left);
                _openness = (2.0f - left) * 100.0f / 1.05f;
            } else {
                SetLocalX(sagEl, right);
                SetLocalX(solEl, -right);
                _openness = (right + 2.0f) * 100.0f / 1.05f;
            }
            // Weight and closed percentage add up to 100, so the mesh opens as the lining fades:
            // 90 closed is a weight of 10 and an alpha of 0.9.
            SetBlend(100.0f - _openness);
            if (auto* lining = koltukAstar.Get()) {
                engine::Color c = kLiningColor;
                c.a = _openness / 100.0f;
                lining->SetColor(c);
            }
            // The value falls while the seat opens. 2 percent is reached with the hands about
            // 1.979 out, so the drag need not hit the very end.
            if (_openness <= kOpenAt) {
                SetSection(StageSection::Toplama);
                // The pieces have been visible since Init; they become touchable now. MalManager
                // looks for a new press, so the drag still being held collects nothing.
                SetMalColliderState(true);
                if (auto* mal = MalManager::instance()) {
                    Show(mal->collectTutorial, true);
                    mal->SetStartCollecting(true);
                }
            }
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _isDown = false;
}
