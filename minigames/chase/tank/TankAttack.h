#pragma once
// The tank's aim and gun: a drag moves the crosshair (mirrored across, range-shifted), every
// release after the one-second reload fires the one rocket; the ring shows the reload.
#include <memory>
#include <vector>

#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace TankLevel {

class TankDamageGetter;

class TankAttack : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr float kReloadSeconds = 1.0f;
    static constexpr float kDragDepth = -9.0f;

    engine::Ref<TankDamageGetter> damageGetter;
    engine::Ref<engine::Transform> crosshair;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> rocketTarget;
    engine::Ref<engine::Transform> objectToDrag;
    engine::Ref<engine::SpriteRenderer> fillBar;
    std::vector<engine::Ref<engine::Transform>> rockets;
    float xMax = 4.0f, xMin = -4.0f, yMax = 2.0f, yMin = -4.0f;
    float interpolationDivider = 100.0f;
    float interpolationSpeed = 12.0f;
    bool isTargetCar = false;
    bool isInputDown = false;
    engine::Vector3 inputStartPos;
    engine::Vector3 objectStartPos;
    engine::Vector3 objectNextPos;
    float reloadTimer = 0.0f;
    // Created on first use, shared by every update of the ring.
    std::unique_ptr<engine::MaterialPropertyBlock> mpb;

    void Awake() override { FillingBar(1.0f); }
    void Update() override;
    void FixedUpdate() override;
    void Reseting() override { FillingBar(1.0f); }

    void FillingBar(float value);
    void FireRocket();
    engine::Vector3 CalculateDirection() const;
    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnMouseInputUp();
    // The drag's target for a pointer position (screen pixels).
    engine::Vector3 DragTarget(engine::Vector3 pointer) const;
    bool RingShown() const;
};

}  // namespace TankLevel
