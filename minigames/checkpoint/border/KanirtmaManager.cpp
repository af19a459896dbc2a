/*
 * Runs the hiding place that is levered open with a pry bar, shared between a stage object and the
 * tool carrying the bar. SetCamTransform finds the tool, flies the camera and calls the stage's
 * Init, which hides the pieces, hands them to MalManager and passes the tuning to
 * KanirtmaTool::Init. The tool slides the bar in and marks the stage ready on arrival; after that
 * its Update turns a held press into a rocking bar and a turning lid. When the lid reaches its
 * threshold the tool closes its own section and calls OpenHidingPlace.
 */
#include "minigames/checkpoint/border/KanirtmaManager.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/border/CanavarManager.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "minigames/checkpoint/border/MalManager.h"

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

void KanirtmaManager::SetCamTransform(engine::Vector3 position, engine::Vector3 rotation, BorderCheckController& controller,
                                      const BorderCheckController::CheckTool* tool) {
    TakeOver(controller, tool);
    // The bar component is looked up on the tool TakeOver has just set, so the lookup has to
    // follow that call. Storing an empty Ref when there is none keeps a bar from an earlier start
    // from being driven.
    auto* bar = _checkTool.tool ? _checkTool.tool->GetComponent<KanirtmaTool>() : nullptr;
    _kanirtmaTool = bar ? engine::Ref<KanirtmaTool>(bar) : engine::Ref<KanirtmaTool>();
    if (!bar || !MalManager::instance()) {
        // The level data must give the pry-bar stage a tool carrying the bar, and the collection.
        engine::Debug::LogError("[BorderCheck] the pry-bar stage has no bar on its tool or no collection; the stage is not started",
                                this);
        return;
    }
    if (auto* camera = cam.Get()) engine::Tweens::LocalMove(camera->transform(), position, kCameraFlight);
    Init();
    if (auto* camera = cam.Get()) engine::Tweens::LocalRotate(camera->transform(), rotation, kCameraFlight);
}

// With isRandomAngleInit set, each call rolls a new yaw within 5 degrees for every piece, whether
// it shows or hides them. The pitch stays at -90, so any angle set on a piece in the editor is
// overwritten.
void KanirtmaManager::SetMalActiveState(bool state) {
    ShowPieces(mallar, state);
    if (!isRandomAngleInit) return;
    for (const auto& piece : mallar)
        if (auto* p = piece.Get()) p->transform().SetLocalEulerAngles({-90.0f, engine::Random::Range(-5.0f, 5.0f), 0.0f});
}

void KanirtmaManager::Init() {
    SetMalActiveState(false);
    SetMalColliderState(false);
    // MalManager takes the vector by value, so it works on the list as it stands here; a piece
    // added to mallar afterwards is not part of the count.
    if (auto* mal = MalManager::instance()) mal->Init(mallar, _camToplamaPosition, _camToplamaRotation);
    Show(kisimim, true);
    Show(tutorial, false);
    Show(_checkTool.tool, true);
    auto* bar = _kanirtmaTool.Get();
    auto* controller = _checkController.Get();
    if (!bar || !controller) return;
    KanirtmaTool::Settings s;
    s.kapak = kapak.Get();
    s.kapakPosToGo = kapakPosToGo;
    s.cubukStartPoint = cubukStartPoint;
    s.cubukStartAngle = cubukStartAngle;
    s.kapakStartPoint = kapakStartPoint;
    s.camToplamaPosition = _camToplamaPosition;
    s.camToplamaRotation = _camToplamaRotation;
    s.kapakStartAngle = kapakStartAngle;
    s.artisAmountFactors = _artisAmountFactors;
    s.maxAngleEk = _maxAngleEk;
    s.rotateDirection = _rotateDirection;
    s.kanirtmaOriginAngle = _kanirtmaOriginAngle;
    s.kanirtmaMiktari = _kanirtmaMiktari;
    s.kapakMaxAngleMiktari = _kapakMaxAngleMiktari;
    bar->Init(s, *this, *controller);
}

// Copies the settings, so later edits to the stage's fields reach the tool only through another
// Init. Then it poses bar and lid and opens the Cikarma section; Update still waits for the
// readiness flag, which the slide sets when it ends.
void KanirtmaTool::Init(const Settings& s, BorderStage& borderStage, BorderCheckController& controller) {
    _kapak = s.kapak ? engine::Ref<engine::GameObject>(s.kapak) : engine::Ref<engine::GameObject>();
    _kapakPosToGo = s.kapakPosToGo;
    _cubukStartPoint = s.cubukStartPoint;
    _cubukStartAngle = s.cubukStartAngle;
    _kapakStartPoint = s.kapakStartPoint;
    _camToplamaPosition = s.camToplamaPosition;
    _camToplamaRotation = s.camToplamaRotation;
    _kapakStartAngle = s.kapakStartAngle;
    _artisAmountFactors = s.artisAmountFactors;
    _maxAngleEk = s.maxAngleEk;
    _rotateDirection = s.rotateDirection;
    _kanirtmaOriginAngle = s.kanirtmaOriginAngle;
    _kanirtmaMiktari = s.kanirtmaMiktari;
    _kapakMaxAngleMiktari = s.kapakMaxAngleMiktari;
    _borderStage = engine::Ref<BorderStage>(&borderStage);
    _checkController = engine::Ref<BorderCheckController>(&controller);
    _isActive = true;
    if (auto* bar = kanirtmaCubugu.Get()) {
        bar->SetActive(true);
        // The bar starts 0.1 short of its rest on x and only x is tweened, so y and z must already
        // be right here.
        bar->transform().SetLocalPosition(_cubukStartPoint - engine::Vector3{0.1f, 0.0f, 0.0f});
        // The callback fires 1.5 seconds later, after a delay of 1.0 and a slide of 0.5. It holds
        // a Ref and tests it because the stage may be gone by then.
        engine::Ref<BorderStage> stage(&borderStage);
        engine::Tweens::LocalMoveX(bar->transform(), _cubukStartPoint.x, kSlide)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(kSlideDelay)
            .OnComplete([stage] {
                if (!stage) return;
                stage->SetIsMechanicReady(true);
                if (auto* hint = stage->Tutorial()) hint->SetActive(true);
            });
        bar->transform().SetLocalEulerAngles(_cubukStartAngle);
    }
    if (auto* lid = _kapak.Get()) {
        lid->transform().SetLocalPosition(_kapakStartPoint);
        lid->transform().SetLocalEulerAngles(_kapakStartAngle);
    }
    _isDown = false;
    borderStage.SetSection(BorderStage::StageSection::Cikarma);
}

void KanirtmaTool::Update() {
    auto* stage = _borderStage.Get();
    auto* controller = _checkController.Get();
    // Readiness keeps presses out while the bar is sliding in, and the section check stops the
    // swing once the lid has opened.
    if (!stage || !controller || !controller->IsGameReady() || !stage->IsMechanicReady() ||
        stage->Section() != BorderStage::StageSection::Cikarma)
        return;
    auto* bar = kanirtmaCubugu.Get();
    auto* lid = _kapak.Get();
    // A press measures from the pose bar and lid have at this moment, so both running amounts
    // return to zero and the swing starts upward. The stored angles also supply the two axes that
    // are written back unchanged.
    if (engine::Input::GetMouseButtonDown(0)) {
        if (bar) _kanirtmaStartRot = bar->transform().localEulerAngles();
        if (lid) _kapakStartRot = lid->transform().localEulerAngles();
        const engine::Vector3 p = engine::Input::mousePosition();
        _mouseStartPos = {p.x, p.y};
        _isDown = true;
        if (auto* hint = stage->Tutorial()) hint->SetActive(false);
        if (auto* sound = SoundManager::instance()) sound->PlaySeries(WhichSound::Kanirtma, 0.3f);
        kapakArtisAmount = 0.0f;
        artisAmount = 0.0f;
        carpan = 1.0f;
    }
    // _isDown demands a press seen by this Update; a finger already down when the stage became
    // ready does not move the bar.
    if (engine::Input::GetMouseButton(0) && _isDown) {
        // The swing runs at 15 degrees a second times the sign in carpan: a frame of 0.02 s adds
        // 0.3 degrees.
        artisAmount += kSwingSpeed * engine::Time::deltaTime() * carpan;
        const bool aboutX = _rotateDirection == RotateDirection::x;
        float a = artisAmount + (aboutX ? _kanirtmaStartRot.x : _kanirtmaStartRot.y);
        // With a press pose and origin of 270 and a reach of 40, the bar climbs to 310 in about
        // 2.7 seconds and is held there. carpan turns to -1, so the next frame swings back from an
        // offset of 40.
        if (a >= _kanirtmaOriginAngle + _kanirtmaMiktari) {
            carpan = -carpan;
            artisAmount = _kanirtmaMiktari;
            a = _kanirtmaOriginAngle + _kanirtmaMiktari;
        }
        if (a <= _kanirtmaOriginAngle - _kanirtmaMiktari) {
            carpan = -carpan;
            artisAmount = _kanirtmaMiktari;
            a = _kanirtmaOriginAngle - _kanirtmaMiktari;
        }
        if (bar)
            bar->transform().SetLocalEulerAngles(aboutX ? engine::Vector3{a, _kanirtmaStartRot.y, _kanirtmaStartRot.z}
                                                        : engine::Vector3{_kanirtmaStartRot.x, a, _kanirtmaStartRot.z});
        const float threshold = Threshold();
        bool open = false;
        if (aboutX) {
            // The lid adds up once per held frame. From a start of 0 with a divisor of 40, offsets
            // of 0.3 and then 0.6 add 0.0075 and 0.015, giving 0.0225 after two frames.
            kapakArtisAmount = kapakArtisAmount + _kapakStartRot.x + std::fabs(artisAmount) / _artisAmountFactors.y;
            if (kapakArtisAmount >= threshold) {
                kapakArtisAmount = threshold;
                open = true;
            }
            if (lid) lid->transform().SetLocalEulerAngles({kapakArtisAmount, 0.0f, 0.0f});
        } else {
            const float start = _rotateDirection == RotateDirection::y ? _kapakStartRot.y : _kapakStartRot.z;
            // Here the lid opens on falling to the threshold or below. With the default threshold
            // of 350 and a lid pressed at 0, the first held frame gives about 0.0075, which
            // already passes, and the lid is set to 350.
            kapakArtisAmount = kapakArtisAmount - (start - std::fabs(artisAmount) / _artisAmountFactors.y);
            if (kapakArtisAmount <= threshold) {
                kapakArtisAmount = threshold;
                open = true;
            }
            if (lid) lid->transform().SetLocalEulerAngles({0.0f, kapakArtisAmount, 0.0f});
        }
        if (open) {
            if (auto* sound = SoundManager::instance()) sound->Stop(WhichSound::Kanirtma);
            // Readiness and section are cleared before the handover, so the next Update returns
            // early and the opening cannot run twice.
            stage->SetIsMechanicReady(false);
            if (bar) bar->SetActive(false);
            stage->SetSection(BorderStage::StageSection::None);
            _isDown = false;
            OpenHidingPlace(*stage, lid, _kapakPosToGo);
            return;
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _isDown = false;
        if (auto* sound = SoundManager::instance()) sound->Stop(WhichSound::Kanirtma);
    }
}
