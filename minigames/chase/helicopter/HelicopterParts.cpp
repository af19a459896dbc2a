/*
 * Moves and scores the chase from engine callbacks. A reset returns the parts to their start with
 * the helicopter and its steering locked, and the end of the take-off's camera blend unlocks both.
 * From then on the vehicles advance a distance along their paths, while steering slides the
 * helicopter's body and the catch cone sideways. Gun hits and contact with the cone lead to
 * GameFinished, the finish marker to GameFailed. The manager's state is the shared switch:
 * vehicles, steering and meter stop once it leaves None. Reseting must come before play, because
 * it records start poses and sets the movement flags.
 */
#include "minigames/chase/helicopter/HelicopterParts.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/common/ChasePattern.h"
#include "minigames/chase/helicopter/HelicopterGameManager.h"

namespace HelicopterLevel {

namespace {
// A part with no manager counts as not playing, so it stays idle instead of failing on a null
// reference.
bool Playing(const engine::Ref<HelicopterGameManager>& manager) {
    return manager && manager->IsThatState(HelicopterState::None);
}
void Cheer() {
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
}
// Switches at most the first count objects and passes over empty references; the default count
// covers the whole list.
void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on, size_t count = SIZE_MAX) {
    for (size_t i = 0; i < objects.size() && i < count; ++i)
        if (auto* go = objects[i].Get()) go->SetActive(on);
}
constexpr const char* kEnemyTag = "EnemyCar";
}  // namespace

// The thresholds are squared, so 1200 means about 34.6 units and 1650 about 40.6. The checks run
// in order and a later match wins: at exactly 1550 both middle bands match and the result is 30,
// and at exactly 1650 it is 45.
float HelicopterPathFollower::SpeedFor(float d, float current) {
    float speed = current;
    if (d <= 1199.0f) speed = 15.0f;
    if (d >= 1200.0f && d <= 1550.0f) speed = 25.0f;
    if (d >= 1550.0f && d <= 1650.0f) speed = 30.0f;
    if (d >= 1650.0f) speed = 45.0f;
    return speed;
}

// The speed is worked out last, from the new position, so a change of band takes effect on the
// next frame's step.
void HelicopterPathFollower::Update() {
    if (canMove && Playing(gameManager)) {
        distanceTravelled += speed * engine::Time::deltaTime();
        if (auto* sound = ZeltaSDK::SoundManager::instance()) {
            // The generator is static with a fixed seed, so the volumes follow the same sequence
            // in each run and carry on across replays.
            static std::mt19937 volumes(7);
            sound->PlaySeries(ZeltaSDK::WhichSound::MP, 0.03f, std::uniform_real_distribution<float>(0.7f, 1.0f)(volumes));
        }
    }
    // Placement also runs while the helicopter is held, which is what brings it back to the start
    // of its route after Reseting has zeroed the distance.
    if (engine::PathCreator* road = pathCreator.Get()) ChaseLevel::PlaceOnPath(transform(), *road, distanceTravelled);
    if (const engine::Transform* car = enemyCar.Get())
        speed = SpeedFor((transform().position() - car->position()).sqrMagnitude(), speed);
}

// canMove stays false until the take-off's blend completes; speed needs no reset because Update
// derives it again from the distance to the car.
void HelicopterPathFollower::Reseting() {
    distanceTravelled = 0.0f;
    canMove = false;
    ChaseLevel::RestorePoses(trs, transforms);
}

// The fleeing car and the police share this code. The wake test is given the fleeing car's
// distance, or 0 when none is linked, and a vehicle that wakes sounds the siren and starts to move
// in the same frame.
void CarPathFollower::Update() {
    const CarPathFollower* fleeing = enemyCar.Get();
    if (ChaseLevel::PursuerWakes(isCop, canMove, fleeing ? fleeing->distanceTravelled : 0.0f, startDist)) {
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Siren);
        canMove = true;
    }
    // A stopped car returns before it is placed, unlike the helicopter, so Reseting has to put it
    // on the road itself.
    if (!canMove || !Playing(gameManager)) return;
    distanceTravelled += speed * engine::Time::deltaTime();
    if (engine::PathCreator* road = pathCreator.Get()) ChaseLevel::PlaceOnPath(transform(), *road, distanceTravelled);
}

// The fleeing car is released at once, while a police car waits for the wake test in Update.
// Placement on the road comes after the saved poses are restored, so the road position is the one
// that stands.
void CarPathFollower::Reseting() {
    canMove = false;
    ChaseLevel::RestorePoses(trs, transforms);
    if (!isCop) canMove = true;
    distanceTravelled = startDist;
    if (engine::PathCreator* road = pathCreator.Get()) ChaseLevel::PlaceOnPath(transform(), *road, startDist);
}

// The first call records the pose the scene gave this object and later calls return to it.
// Recording again on a replay would take the steered position as the new start.
void DragMovement::Reseting() {
    if (!isInited) {
        startPos = transform().localPosition();
        startRot = transform().localEulerAngles();
        isInited = true;
    }
    transform().SetLocalPosition(startPos);
    transform().SetLocalEulerAngles(startRot);
    isInputLocked = true;
    isInputDown = false;
    inputStartPos = objectStartPos = objectNextPos = engine::Vector3::zero;
}

// The press is handled before the drag, so the frame of a press already has its anchors and a
// target to move to. A finger that was down before the lock opened does nothing until it presses
// again, because isInputDown is still false.
void DragMovement::Update() {
    if (isInputLocked || !Playing(gameManager)) return;
    if (engine::Input::GetMouseButtonDown(0)) OnMouseInputDown();
    if (engine::Input::GetMouseButton(0) && isInputDown) OnMouseInputDrag();
    if (!engine::Input::GetMouseButtonUp(0) && isInputDown) {
        FixedUpdateObjectTransform();
    } else {
        // With no drag the body keeps its sideways place and eases back to the resting pitch of 10
        // degrees; at 60 frames a second it covers about 8% of the remaining turn per frame.
        isInputDown = false;
        if (engine::Transform* body = objectToDrag.Get())
            body->SetLocalRotation(engine::Quaternion::Slerp(body->localRotation(), engine::Quaternion::Euler(10, 0, 0),
                                                             5.0f * engine::Time::deltaTime()));
    }
    // This comes after the body has moved, so the cone takes this frame's x. Its own height and
    // forward offset are kept.
    engine::Transform* cone = catcher.Get();
    const engine::Transform* follow = catcherFollowX.Get();
    if (cone && follow) {
        engine::Vector3 p = cone->localPosition();
        p.x = follow->localPosition().x;
        cone->SetLocalPosition(p);
    }
}

// Stores where the finger and the body were, so the drag is measured from the press and the body
// does not jump to the finger.
void DragMovement::OnMouseInputDown() {
    if (const engine::Transform* body = objectToDrag.Get()) objectStartPos = body->localPosition();
    inputStartPos = engine::Input::mousePosition();
    isInputDown = true;
}

// The target is worked out from the press anchors, not from the last frame, so errors don't build
// up. With limits -2 and 10 and a divider of 60, a 132 pixel drag from x 0 gives (132 - 12) / 60 =
// 2. The clamp needs xMin to be no greater than xMax.
void DragMovement::OnMouseInputDrag() {
    const engine::Transform* body = objectToDrag.Get();
    if (!body) return;
    const float divider = interpolationDivider != 0.0f ? interpolationDivider : 1.0f;
    const float x = objectStartPos.x + ((engine::Input::mousePosition().x - inputStartPos.x) - (xMax - xMin)) / divider;
    const engine::Vector3 current = body->localPosition();
    objectNextPos = {std::clamp(x, xMin, xMax), current.y, current.z};
}

// The inverse of OnMouseInputDrag: with the same limits and divider, dx 2 from x 0 gives 2 * 60 +
// 12 = 132 pixels. The target is clamped first, so a move past a limit yields the pixels that just
// reach it.
float DragMovement::DragPixelsFor(float dx) const {
    const engine::Transform* body = objectToDrag.Get();
    const float from = body ? body->localPosition().x : 0.0f;
    const float to = std::clamp(from + dx, xMin, xMax);
    return (to - from) * interpolationDivider + (xMax - xMin);
}

void DragMovement::FixedUpdateObjectTransform() {
    engine::Transform* body = objectToDrag.Get();
    if (!body) return;
    // At 60 frames a second t is about 0.13 with a speed of 8. The clamp makes a frame longer than
    // 0.125 s land on the target instead of passing it.
    const float t = std::clamp(interpolationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    body->SetLocalPosition(engine::Vector3::Lerp(body->localPosition(), objectNextPos, t));
    SetObjectRotation();
}

// The lean follows the distance still to cover, so it fades as the body arrives. With
// rotationSpeed 5 and 2 units left, the roll is -10 degrees and the yaw is held at -2; the roll
// reaches its limit of 20 at 4 units.
void DragMovement::SetObjectRotation() {
    engine::Transform* body = objectToDrag.Get();
    if (!body) return;
    const float dx = objectNextPos.x - body->localPosition().x;
    body->SetLocalEulerAngles({10.0f, std::clamp(-dx * rotationSpeed * 0.5f, -2.0f, 2.0f),
                               std::clamp(-dx * rotationSpeed, -20.0f, 20.0f)});
}

void HelicopterAnimation::Reseting() {
    if (engine::Transform* rotor = motor.Get()) rotor->SetLocalRotation(engine::Quaternion::identity);
}

// The old spin is killed first, so a replay doesn't leave two tweens turning one rotor. The new
// one makes a full turn in 0.1 s, ten a second, and linear easing keeps the rate even where the
// loops join.
void HelicopterAnimation::StartEngine() {
    KillRotateTween();
    engine::Transform* rotor = motor.Get();
    if (!rotor) return;
    rotateTween = engine::Tweens::LocalRotate(*rotor, engine::Vector3{0, 360, 0}, 0.1f, engine::RotateMode::FastBeyond360)
                      .SetRelative(true)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Incremental);
}

void HelicopterAnimation::KillRotateTween() {
    if (rotateTween.IsActive()) rotateTween.Kill();
    rotateTween = {};
}

// Looks the camera component up once and keeps it, so later resets reuse the same reference.
void HelicopterTakeOff::SetVCamThird() {
    if (vcamThird) return;
    if (engine::VirtualCamera* cam = vcam.Get()) vcamThird = engine::Ref<engine::ThirdPersonFollow>(cam->ThirdPerson());
}

// The camera component must be found before StartGame, which reads its present offsets as the
// start of the blend.
void HelicopterTakeOff::Reseting() {
    if (auto* effect = particle.Get()) effect->SetActive(false);
    Show(catcher, false);
    SetVCamThird();
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Helicopter);
    StartGame();
}

void HelicopterTakeOff::StartGame() {
    if (HelicopterAnimation* rotor = anim.Get()) rotor->StartEngine();
    if (engine::VirtualCamera* cam = vcam.Get()) {
        cam->Follow = camFollowTarget;
        cam->LookAt = camFollowTarget;
    }
    transform().SetLocalPosition({1.5f, 20.0f, 0.0f});
    // A reset during the blend stops the old one, so two blends don't write to the camera
    // together.
    if (blend_.IsActive()) blend_.Kill();
    engine::ThirdPersonFollow* third = vcamThird.Get();
    const engine::Vector3 fromShoulder = third ? third->ShoulderOffset : engine::Vector3::zero;
    const float fromArm = third ? third->VerticalArmLength : 0.0f;
    // The callbacks outlive this function, so the tweened value lives on the heap, shared by
    // getter and setter. They hold a Ref to this object and test it, because the object may be
    // gone before the blend ends.
    auto value = std::make_shared<float>(0.0f);
    engine::Ref<HelicopterTakeOff> self(this);
    blend_ = engine::Tweens::To([value] { return *value; },
                                [value, self, fromShoulder, fromArm](float v) {
                                    *value = v;
                                    if (!self) return;
                                    if (engine::ThirdPersonFollow* follow = self->vcamThird.Get()) {
                                        // Both camera values move from where they stood at the
                                        // start, so the view doesn't jump on a replay; at t 0.5
                                        // the arm is halfway between its old length and -0.4.
                                        const float t = std::clamp(v, 0.0f, 1.0f);
                                        follow->ShoulderOffset =
                                            engine::Vector3::Lerp(fromShoulder, engine::Vector3{0.5f, 11.44f, -3.34f}, t);
                                        follow->VerticalArmLength = fromArm + (-0.4f - fromArm) * t;
                                    }
                                },
                                1.0f, kBlendSeconds)
                 .OnComplete([self] {
                     // The end of the blend starts play: the route and the steering open together
                     // with the tutorial and the displays, so input has no effect before this.
                     if (!self) return;
                     if (self->manager && self->manager->tutorial) self->manager->tutorial->SetActive(true);
                     if (self->path) self->path->canMove = true;
                     if (self->movement) self->movement->isInputLocked = false;
                     if (auto* effect = self->particle.Get()) effect->SetActive(false);
                     Show(self->catcher, true, 2);
                     if (auto* ui = self->carUI.Get()) ui->SetActive(true);
                     // The catch meter comes up with the car's display; the manager hid it at the reset.
                     if (self->manager)
                         if (auto* meter = self->manager->fillBar.Get()) meter->SetActive(true);
                 });
}

void HelicopterCarDamage::Reseting() {
    currentHealth = maxHealth;
    if (auto* bar = fillbar.Get()) bar->SetFillAmount(1.0f);
    if (auto* mist = blackMist.Get()) mist->SetActive(false);
    if (auto* fire = engineFire.Get()) fire->SetActive(false);
    Show(uis, true);
}

// From 100 health at 2.5 a hit, the mist appears on the 12th hit, the fire on the 28th, and the
// 40th calls GameFinished. There is no state check, so further hits at or below zero call it
// again.
void HelicopterCarDamage::TakeDamage(float val) {
    currentHealth -= val;
    if (auto* bar = fillbar.Get()) bar->SetFillAmount(maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f);
    // The object's own active flag limits this cheer to one per reset; the fire below works the
    // same way.
    if (currentHealth <= kMistAt)
        if (auto* mist = blackMist.Get(); mist && !mist->activeSelf()) {
            mist->SetActive(true);
            Cheer();
        }
    if (currentHealth <= kFireAt)
        if (auto* fire = engineFire.Get(); fire && !fire->activeSelf()) {
            fire->SetActive(true);
            Cheer();
        }
    if (currentHealth <= 0.0f) {
        if (HelicopterGameManager* manager = gameManager.Get()) manager->GameFinished();
        Show(uis, false);
    }
}

// The damage component must sit on the very object that is hit; hits on the road, the police or
// traffic find none and do nothing.
void HelicopterDamageSender::OnParticleCollision(engine::GameObject& other) {
    if (auto* car = other.GetComponent<HelicopterCarDamage>()) car->TakeDamage(kDamage);
}

void HelicopterCatcher::SetColor(const std::shared_ptr<engine::Material>& material) {
    if (auto* cone = rend.Get()) cone->SetMaterial(material);
}

// An index outside the palette, or an empty palette, leaves the cubes as they are.
void HelicopterCatcher::SetCubesColor(int index) {
    if (index < 0 || index >= static_cast<int>(cubesMat.size())) return;
    for (const auto& ref : cubes)
        if (auto* cube = ref.Get()) cube->SetMaterial(cubesMat[index]);
}

// carInside_ is not touched here, because it follows the enter and exit events and not the play.
void HelicopterCatcher::Reseting() {
    counter = 0.0f;
    fillValue = 0.0f;
    if (auto* ui = chaseUI.Get()) ui->SetActive(true);
    if (auto* ui = catchUI.Get()) ui->SetActive(false);
    SetColor(deactive);
    SetCubesColor(0);
    if (auto* text = value.Get()) text->SetText("0/100");
    if (auto* bar = fillbar.Get()) bar->SetFillAmount(0.0f);
}

void HelicopterCatcher::OnTriggerEnter(engine::Collider& other) {
    // The flag is set before the state check, so it stays true to the contact even when the play
    // is over.
    if (other.CompareTag(kEnemyTag)) carInside_ = true;
    if (!other.CompareTag(kEnemyTag) || !Playing(gameManager)) return;
    SetColor(active);
    SetCubesColor(1);
    if (auto* ui = chaseUI.Get()) ui->SetActive(false);
    if (auto* ui = catchUI.Get()) ui->SetActive(true);
}

// The meter counts callbacks, not seconds: 300 of them fill it, which takes 6 s at one per 0.02 s
// step. Leaving the cone doesn't lower the count, so separate contacts add up.
void HelicopterCatcher::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag(kEnemyTag) || !Playing(gameManager)) return;
    counter += 1.0f;
    // The remainder is between 0 and 5 for four counts in a row, so cheers are asked for at counts
    // 1 to 4 and 201 to 204.
    const float m = std::fmod(counter, static_cast<float>(kCheerEvery));
    if (m > 0.0f && m < 5.0f) Cheer();
    counter = std::clamp(counter, 0.0f, static_cast<float>(maxCounter));
    // A count of 150 out of 300 shows as 50/100 and half a bar. A maxCounter of 0 counts as full
    // and wins on the first contact, while a negative one would break the clamp above.
    fillValue = maxCounter > 0 ? counter / static_cast<float>(maxCounter) * 100.0f : 100.0f;
    if (auto* text = value.Get()) text->SetText(fmt::format("{:.0f}/100", fillValue));
    if (auto* bar = fillbar.Get()) bar->SetFillAmount(fillValue / 100.0f);
    if (counter >= static_cast<float>(maxCounter))
        if (HelicopterGameManager* manager = gameManager.Get()) manager->GameFinished();
}

// The chase hint is not brought back here, so after the first catch it stays hidden until the next
// reset.
void HelicopterCatcher::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(kEnemyTag)) carInside_ = false;
    if (!other.CompareTag(kEnemyTag) || !Playing(gameManager)) return;
    SetColor(deactive);
    SetCubesColor(0);
    if (auto* ui = catchUI.Get()) ui->SetActive(false);
}

void HelicopterUIManager::Reseting() {
    if (auto* display = finishProcess.Get()) display->SetActive(true);
}

// The bar shows the fleeing car's progress, not the helicopter's, and is empty when there is no
// car or no path length. It runs in any state, but the car's distance stands still once play ends.
void HelicopterUIManager::FixedUpdate() {
    const CarPathFollower* car = enemy.Get();
    if (auto* bar = fillBar.Get()) bar->SetFillAmount(car && pathEndValue > 0.0f ? car->distanceTravelled / pathEndValue : 0.0f);
}

// The tag keeps this to traffic; the fleeing car and the police carry other tags and pass through.
void AutoCloser::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Car")) other.gameObject().SetActive(false);
}

// Without a Reseting first nothing moves, since isInited guards against running before the start
// position is known.
void ConstantMove::Update() {
    if (!canMove || !isInited || !Playing(manager)) return;
    transform().SetPosition(transform().position() + transform().forward() * (speed * engine::Time::deltaTime()));
}

// The start position is taken once, in world space, so later resets return to the scene's
// placement and not to where the last play stopped.
void ConstantMove::Reseting() {
    if (!isInited) {
        startPos = transform().position();
        isInited = true;
    }
    transform().SetPosition(startPos);
    canMove = isStart;
}

void MovementTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kEnemyTag)) return;
    // Setting the flag again has no further effect, so a second entry by the car is harmless.
    for (const auto& ref : group)
        if (ConstantMove* mover = ref.Get()) mover->canMove = true;
}

void HelicopterFinish::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kEnemyTag)) return;
    if (HelicopterGameManager* manager = gameManager.Get()) manager->GameFailed();
}

// Play goes on after this marker: it sets a flag on the manager and leaves the state alone.
void HelicopterFinish2::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kEnemyTag)) return;
    if (HelicopterGameManager* manager = gameManager.Get()) manager->isGonnaLose = true;
}

}  // namespace HelicopterLevel
