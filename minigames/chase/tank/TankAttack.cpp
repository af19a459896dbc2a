/*
 * Turns pointer input into crosshair movement and rocket shots. Update reads the pointer and only
 * stores a target; FixedUpdate eases the dragged object towards it and advances the reload, so
 * movement keeps to the physics step. Releasing ends the drag and, with the reload done, launches
 * the rocket, which zeroes reloadTimer and so brings the ring back.
 */
#include "minigames/chase/tank/TankAttack.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "minigames/chase/tank/TankRocket.h"

namespace TankLevel {

void TankAttack::Update() {
    if (engine::Input::GetMouseButtonDown(0)) OnMouseInputDown();
    if (engine::Input::GetMouseButton(0) && isInputDown) OnMouseInputDrag();
    if (engine::Input::GetMouseButtonUp(0)) OnMouseInputUp();
}

void TankAttack::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (isInputDown)
        if (engine::Transform* dragged = objectToDrag.Get()) {
            // At a 0.02 s step this is 12 x 0.02 = 0.24 of the remaining distance; the clamp stops
            // a long step from overshooting the target.
            const float t = std::clamp(interpolationSpeed * step, 0.0f, 1.0f);
            dragged->SetLocalPosition(engine::Vector3::Lerp(dragged->localPosition(), objectNextPos, t));
        }
    if (reloadTimer < kReloadSeconds) {
        reloadTimer += step;
        FillingBar(reloadTimer);
    }
}

void TankAttack::OnMouseInputDown() {
    inputStartPos = engine::Input::mousePosition();
    if (engine::Transform* dragged = objectToDrag.Get()) objectStartPos = dragged->localPosition();
    objectNextPos = objectStartPos;
    isInputDown = true;
}

// With the default ranges and divider, starting from (0, 0), a pointer 100 pixels right and 100 up
// gives x = (-100 - 8) / 100 = -1.08 and y = (100 - 6) / 100 = 0.94.
engine::Vector3 TankAttack::DragTarget(engine::Vector3 pointer) const {
    // Across mirrored (a finger moving right lowers x), and both shifted by their range's width.
    const float x = std::clamp((inputStartPos.x - pointer.x - (xMax - xMin)) / interpolationDivider + objectStartPos.x, xMin, xMax);
    const float y = std::clamp((pointer.y - inputStartPos.y - (yMax - yMin)) / interpolationDivider + objectStartPos.y, yMin, yMax);
    return {x, y, kDragDepth};
}

void TankAttack::OnMouseInputDrag() { objectNextPos = DragTarget(engine::Input::mousePosition()); }

void TankAttack::OnMouseInputUp() {
    if (!isInputDown) return;
    isInputDown = false;
    // A release during the reload fires nothing and leaves the reload running.
    if (reloadTimer > kReloadSeconds) FireRocket();
}

// At 0.25 the colour is (0.75, 0.25, 0) and the arc 270. Between 0.1 and 1 the visibility is left
// as it was, so a hidden ring reappears only when a reload is filled from its beginning.
void TankAttack::FillingBar(float value) {
    engine::SpriteRenderer* ring = fillBar.Get();
    if (!ring) return;
    if (value >= 1.0f)
        ring->gameObject().SetActive(false);
    else if (value <= 0.1f)
        ring->gameObject().SetActive(true);
    const float c = std::clamp(value, 0.0f, 1.0f);
    if (!mpb) mpb = std::make_unique<engine::MaterialPropertyBlock>();
    mpb->SetColor("_Color", engine::Color(1.0f - c, c, 0.0f, 1.0f));
    mpb->SetFloat("_Arc1", 360.0f - 360.0f * value);
    ring->SetPropertyBlock(*mpb);
}

bool TankAttack::RingShown() const {
    const engine::SpriteRenderer* ring = fillBar.Get();
    return ring && ring->gameObject().activeSelf();
}

engine::Vector3 TankAttack::CalculateDirection() const {
    const engine::Transform* from = crosshair.Get();
    const engine::Transform* to = rocketTarget.Get();
    if (!from || !to) return engine::Vector3::zero;
    return (to->position() - from->position()).normalized();
}

// Without a rocket it returns before touching the timer. The rocket is placed before it is turned,
// because LookAt depends on where it stands.
void TankAttack::FireRocket() {
    engine::Transform* rocket = rockets.empty() ? nullptr : rockets.front().Get();
    if (!rocket) return;
    // One rocket: a new shot takes it back, also while it is still flying.
    if (const engine::Transform* from = muzzle.Get()) rocket->SetPosition(from->position());
    if (const engine::Transform* to = rocketTarget.Get()) rocket->LookAt(to->position());
    rocket->gameObject().SetActive(true);
    if (auto* flight = rocket->GetComponent<TankRocket>()) flight->Fire(CalculateDirection());
    reloadTimer = 0.0f;
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Rocket);
}

}  // namespace TankLevel
