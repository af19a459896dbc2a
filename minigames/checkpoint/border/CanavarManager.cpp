/*
 * Runs the grinder stage, in which holding the finger down drives a grinder along a path until the
 * panel comes off. CanavarManager holds the stage's data, flies the camera in and hands path and
 * panel to CanavarTool, which reads the input each frame. The tool works only while it is active,
 * the game and the mechanic are ready, and the section is Cikarma. At the end of the path it calls
 * OpenHidingPlace, which moves the stage to Toplama and starts the collecting.
 */
#include "minigames/checkpoint/border/CanavarManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/border/MalManager.h"
#include "progression/QuestSystem.h"

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

// The pieces appear at once, but their colliders and the collecting are enabled in the camera
// callback, so nothing can be picked up during the flight. The callback holds a Ref because the
// stage may be gone by then. A null lid is allowed and is simply not moved.
void OpenHidingPlace(BorderStage& stage, engine::GameObject* lid, engine::Vector3 lidTarget) {
    stage.SetMalActiveState(true);
    if (lid) engine::Tweens::LocalMove(lid->transform(), lidTarget, 1.0f);
    stage.SetSection(BorderStage::StageSection::Toplama);
    if (auto* mal = MalManager::instance()) {
        if (auto* hint = mal->collectTutorial.Get()) hint->SetActive(true);
        engine::Ref<BorderStage> owner(&stage);
        mal->SetCamToToplama([owner] {
            if (!owner) return;
            owner->SetMalColliderState(true);
            if (auto* m = MalManager::instance()) m->SetStartCollecting(true);
        });
    }
    // The quest is logged for a harmful item only. The empty test comes before checkStage(), so no
    // current stage is asked for when there are none.
    const BorderCheckController* controller = BorderCheckController::instance();
    if (controller && !controller->checkStages.empty() && controller->checkStage().item.isHarmful)
        if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_16);
}

void CanavarManager::SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                                     const BorderCheckController::CheckTool* tool) {
    // Comes first because the lines below read _checkTool. The tool passed in may be null.
    TakeOver(controller, tool);
    auto* grinder = _checkTool.tool ? _checkTool.tool->GetComponent<CanavarTool>() : nullptr;
    _canavarTool = grinder ? engine::Ref<CanavarTool>(grinder) : engine::Ref<CanavarTool>();
    if (!grinder) {
        // The level data must give the grinder stage a tool carrying the grinder.
        engine::Debug::LogError("[BorderCheck] the grinder stage's tool has no grinder; the stage is not started", this);
        return;
    }
    if (auto* camera = cam.Get()) {
        engine::Ref<CanavarManager> self(this);
        // Init below hides the hint at once; this callback shows it and marks the mechanic ready
        // when the flight ends. Until then CanavarTool::Update ignores the finger.
        engine::Tweens::LocalMove(camera->transform(), position, kCameraFlight).OnComplete([self] {
            if (!self) return;
            Show(self->tutorial, true);
            self->_isMechanicReady = true;
        });
    }
    Init();
    if (auto* camera = cam.Get()) engine::Tweens::LocalRotate(camera->transform(), rotation, kCameraFlight);
}

void CanavarManager::Init() {
    SetMalActiveState(false);
    SetMalColliderState(false);
    if (auto* mal = MalManager::instance()) mal->Init(mallar, _camToplamaPosition, _camToplamaRotation);
    // The tool must be shown before its Init: activating it runs OnEnable, which clears _isActive.
    // In the reverse order the tool would stay idle.
    Show(_checkTool.tool, true);
    if (auto* grinder = _canavarTool.Get())
        if (auto* controller = _checkController.Get())
            grinder->Init(pathCreator.Get(), kapak.Get(), pathDistanceEndPoint, kapakPosToGo, *this, *controller);
    Show(kisimim, true);
    Show(tutorial, false);
    // Undoes the move made by OpenHidingPlace, so the stage can be started again with its panel
    // closed.
    if (auto* panel = kapak.Get()) panel->transform().SetLocalPosition(kapakPos);
    SetSection(StageSection::Cikarma);
}

void CanavarTool::OnEnable() {
    _isActive = false;
    _firstTouch = true;
}

void CanavarTool::SetCanavarObjs(bool state) {
    for (auto& o : canavarSpinObjs)
        if (auto* object = o.Get()) object->SetActive(state);
}

void CanavarTool::Init(engine::PathCreator* pathCreator, engine::GameObject* kapak, float pathDistanceEndPoint,
                       engine::Vector3 kapakPosToGo, BorderStage& borderStage, BorderCheckController& controller) {
    _firstTouch = true;
    _borderStage = engine::Ref<BorderStage>(&borderStage);
    _checkController = engine::Ref<BorderCheckController>(&controller);
    _pathCreator = pathCreator ? engine::Ref<engine::PathCreator>(pathCreator) : engine::Ref<engine::PathCreator>();
    _kapak = kapak ? engine::Ref<engine::GameObject>(kapak) : engine::Ref<engine::GameObject>();
    _kapakPosToGo = kapakPosToGo;
    _pathDistanceEndPoint = pathDistanceEndPoint;
    // Set to zero before PlaceOnPath, which then puts the model at the start of the path.
    distanceTravelled = 0.0f;
    _camTitresimTween.Kill();
    SetCanavarObjs(false);
    if (auto* spin = canavarSpinAnimator.Get()) spin->SetEnabled(false);
    if (auto* model = kanirtmaCubugu.Get()) model->SetActive(true);
    PlaceOnPath();
    _isDown = false;
    borderStage.SetSection(BorderStage::StageSection::Cikarma);
    _isActive = true;
}

void CanavarTool::PlaceOnPath() {
    auto* model = kanirtmaCubugu.Get();
    auto* path = _pathCreator.Get();
    // A missing model or path leaves the model where it is.
    if (!model || !path || !path->hasPath()) return;
    model->transform().SetPosition(path->path().GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    model->transform().SetRotation(path->path().GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

void CanavarTool::OnMouseButtonDown() {
    _isDown = true;
    if (auto* spin = canavarSpinAnimator.Get()) spin->SetEnabled(true);
    SetCanavarObjs(true);
    // The shake loops forever, so the old one must be killed before its handle is overwritten;
    // otherwise nothing could stop it.
    _camTitresimTween.Kill();
    if (auto* camera = cam.Get())
        _camTitresimTween = engine::Tweens::ShakePosition(camera->transform(), 0.3f, 0.005f, 10, 90.0f, false, true,
                                                          engine::ShakeRandomnessMode::Full)
                                .SetEase(engine::Ease::Linear)
                                .SetLoops(-1);
    if (auto* sound = SoundManager::instance()) sound->PlaySeries(WhichSound::Grinder, 3.0f);
}

void CanavarTool::Release() {
    if (auto* sound = SoundManager::instance()) sound->Stop(WhichSound::Grinder);
    _isDown = false;
    if (auto* spin = canavarSpinAnimator.Get()) spin->SetEnabled(false);
    SetCanavarObjs(false);
    _camTitresimTween.Kill();
}

void CanavarTool::Update() {
    auto* stage = _borderStage.Get();
    auto* controller = _checkController.Get();
    if (!_isActive || !stage || !controller || !controller->IsGameReady() || !stage->IsMechanicReady() ||
        stage->Section() != BorderStage::StageSection::Cikarma)
        return;
    // _firstTouch lets a finger that was already down when the stage became ready start the cut.
    // After that a new press is needed.
    if (engine::Input::GetMouseButtonDown(0) || (_firstTouch && engine::Input::GetMouseButton(0))) {
        _firstTouch = false;
        OnMouseButtonDown();
    }
    if (engine::Input::GetMouseButton(0) && _isDown) {
        // The clamp makes the last step land exactly on the end: at 1.98 of 2.0, a step of 0.05
        // gives 2.0. Lifting the finger keeps the distance, so the next press continues the cut.
        distanceTravelled = std::min(distanceTravelled + kSpeed * engine::Time::deltaTime(), _pathDistanceEndPoint);
        PlaceOnPath();
        if (distanceTravelled >= _pathDistanceEndPoint) {
            if (auto* sound = SoundManager::instance()) sound->Stop(WhichSound::Grinder);
            // Leaving Cikarma stops this Update from cutting further, before OpenHidingPlace sets
            // the next section.
            stage->SetSection(BorderStage::StageSection::None);
            _isDown = false;
            if (auto* hint = stage->Tutorial()) hint->SetActive(false);
            if (auto* model = kanirtmaCubugu.Get()) model->SetActive(false);
            _camTitresimTween.Kill();
            OpenHidingPlace(*stage, _kapak.Get(), _kapakPosToGo);
            return;
        }
    }
    // Reached while the cut is unfinished; it stops the sound, sparks and shake but leaves the
    // section alone, so grinding can resume.
    if (engine::Input::GetMouseButtonUp(0)) Release();
}
