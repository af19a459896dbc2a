/*
 * Resets the border level, picks its stage from the saved counter and hands over to that stage's
 * mechanic after a find. OnLevelInit hides every car, tool and mechanic first and only then passes
 * the stage to the car manager, which runs the queue from there. StartStage later shows the
 * mechanic and gives it the camera placement and the matching tool. The stage is looked up from
 * the counter at each call, so it changes as soon as the counter does; StartStage therefore stores
 * the index it used.
 */
#include "minigames/checkpoint/border/BorderCheckController.h"

#include <cassert>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderStage.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {
// The static sits inside a function so that it is built on first use, whatever the order in which
// other files' statics are set up.
engine::Ref<BorderCheckController>& Registered() {
    static engine::Ref<BorderCheckController> ref;
    return ref;
}

// Maps any counter, negative ones too, into 0 to length - 1. With length 3, 7 gives 1, and -1
// gives (-1 + 3) % 3 = 2, where a plain % would give -1. The length must not be 0, as that would
// divide by zero.
size_t Wrapped(int32_t counter, size_t length) {
    const auto n = static_cast<int64_t>(length);
    return static_cast<size_t>(((static_cast<int64_t>(counter) % n) + n) % n);
}
}  // namespace

BorderCheckController* BorderCheckController::instance() { return Registered().Get(); }

void BorderCheckController::Awake() {
    // The first controller keeps the registration; another one waking while the Ref is set leaves
    // it alone.
    if (!Registered()) Registered() = engine::Ref<BorderCheckController>(this);
}

const BorderCheckController::CheckStage& BorderCheckController::checkStage() const {
    assert(!checkStages.empty() && "a border level needs at least one check stage");
    return checkStages[Wrapped(DataModel::BorderCheckNumber().Value(), checkStages.size())];
}

bool BorderCheckController::SelectedResisterPattern() const {
    if (_resisterPatterns.empty()) return false;
    // Uses the stage's counter but wraps at its own length, so the two lists may cycle at
    // different rates. With the ten default patterns, counter 12 reads index 2, which is true.
    return _resisterPatterns[Wrapped(DataModel::BorderCheckNumber().Value(), _resisterPatterns.size())];
}

void BorderCheckController::OnLevelInit() {
    if (checkStages.empty()) {
        engine::Debug::LogError("[BorderCheck] the level has no check stage", this);
        return;
    }
    SetWheels(false);
    if (auto* dog = dogParent.Get()) dog->SetActive(false);
    if (auto* camera = cam.Get()) {
        camera->transform().SetPosition(camStartPoint);
        camera->transform().SetEulerAngles(camStartRotation);
        camera->SetFieldOfView(kStartFieldOfView);
    }
    for (auto& tutorial : tutorials)
        if (auto* t = tutorial.Get()) t->SetActive(false);
    for (auto& tool : checkTools)
        if (auto* t = tool.tool.Get()) t->SetActive(false);
    // Goes through all stages, not just the selected one, because an earlier level may have left
    // another stage's mechanic showing.
    for (auto& stage : checkStages) {
        auto* mechanic = stage.stage.Get();
        if (!mechanic) continue;
        mechanic->SetAyrilanlar();
        if (auto* o = mechanic->obj()) o->SetActive(false);
    }
    for (auto& car : borderCars)
        if (auto* o = car.obj.Get()) o->SetActive(false);
    SetGameSuccessPercentage(1.0f);
    _stageStarted = false;
    // Comes last, so that nothing Init shows or sets is undone by the resets above.
    if (auto* manager = carManager.Get()) manager->Init(checkStage(), checkStages, *this);
}

void BorderCheckController::SetGameSuccessPercentage(float value) {
    // Only values at or below zero are raised: -0.15 becomes 0.1, while 0.05 would stay 0.05.
    _gameSuccessPercentage = value <= 0.0f ? kLowestSuccess : value;
    if (auto* ui = BorderUI::instance()) ui->successPercentage = _gameSuccessPercentage;
}

const BorderCheckController::BorderCar* BorderCheckController::GetCar(AracTipi aracTipi) const {
    for (const auto& car : borderCars)
        if (car.aracTipi == aracTipi) return &car;
    // No model for this type; callers must be ready for null. With duplicates, the first entry
    // wins.
    return nullptr;
}

void BorderCheckController::SetCarReady(const CheckStage& stage) {
    auto* mechanic = stage.stage.Get();
    if (!mechanic) return;
    for (auto& piece : mechanic->Mallar())
        if (auto* p = piece.Get()) p->gameObject().SetActive(false);
    mechanic->CloseKisimim();
    mechanic->SetAyrilanlar();
}

void BorderCheckController::SetWheels(bool state, const CheckStage& stage) {
    for (auto& wheel : stage.wheels)
        if (auto* w = wheel.Get()) w->SetEnabled(state);
}

void BorderCheckController::SetWheels(bool state) {
    if (!checkStages.empty()) SetWheels(state, checkStage());
}

void BorderCheckController::StartStage() {
    if (checkStages.empty()) return;
    const CheckStage& stage = checkStage();
    _stageStarted = true;
    // checkStage() returns a reference into checkStages, so the pointer difference is the stage's
    // index.
    _startedStage = static_cast<size_t>(&stage - checkStages.data());
    auto* mechanic = stage.stage.Get();
    if (!mechanic) {
        engine::Debug::LogError("[BorderCheck] the selected stage has no mechanic", this);
        return;
    }
    if (auto* o = mechanic->obj()) o->SetActive(true);
    // Stays null when no tool matches the item's type, and is passed on like that.
    const CheckTool* tool = nullptr;
    for (const auto& candidate : checkTools)
        if (candidate.toolType == stage.item.toolType) {
            tool = &candidate;
            break;
        }
    mechanic->SetCamTransform(stage.item.camPosition, stage.item.camAngle, *this, tool);
    if (auto* camera = levelCamera.Get()) camera->SetFieldOfView(stage.item.fieldOfView);
}

const char* BorderCheckController::AracTipiName(AracTipi type) {
    switch (type) {
        case AracTipi::Crossover: return "Crossover";
        case AracTipi::Cargo: return "Cargo";
        case AracTipi::Hatchback: return "Hatchback";
        case AracTipi::LuxuryCar: return "LuxuryCar";
        case AracTipi::Minivan: return "Minivan";
        case AracTipi::Sedan: return "Sedan";
        case AracTipi::Stationwagon: return "Stationwagon";
    }
    return "?";
}
