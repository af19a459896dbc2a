#pragma once
// The car-plate aiming rig: dragging a finger moves the aim sideways and up and down; the beam
// logic runs after every frame's updates whether or not the rig follows the finger.
#include <memory>

#include "core/moreutils/DragMovement.h"
#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
namespace CarPlateCheck {
class RaycastCarSelection;
}

class CastRayPointDrag : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    engine::Ref<CarPlateCheck::RaycastCarSelection> raycastCarSelection;
    engine::Ref<engine::Transform> horizontalDragObject;
    engine::Ref<engine::Transform> verticalDragObject;
    engine::Vector2 horizontalMinMax{-6.0f, 6.0f};
    engine::Vector2 verticalMinMax{-1.0f, 2.0f};
    float interpolationDivider = 60.0f;
    float interpolationSpeed = 10.0f;
    float interpolationDivider_2 = 120.0f;
    float interpolationSpeed_2 = 10.0f;
    std::unique_ptr<MoreUtils::DragMovement> dragMovement;
    std::unique_ptr<MoreUtils::DragMovement> verticalDragMovement;
    bool isActive = false;
    engine::Vector3 hObjectLocalPos;
    engine::Vector3 vObjectLocalPos;
    bool isGasPedalTutorialActive = false;

    bool IsGasPedalTutorialActive() const { return isGasPedalTutorialActive; }
    void SetIsGasPedalTutorialActive(bool value) { isGasPedalTutorialActive = value; }

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;
    void LateUpdate() override;
    void SetActive(bool active) { isActive = active; }
    void ResetRayCasterTarget();
};
