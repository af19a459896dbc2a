#pragma once
// The car-cops camera: walks up with the officer, then slides along the car with the slider from the
// plate (0) past the driver (0.5) to the trunk (1), and snaps to a station when the finger lifts.
#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class PathCreator;
class RectTransform;
class Transform;
}  // namespace engine

namespace CarCops {

class CarCopsUIManager;
class CarCopsGameManager;
class CarCopsLevelController;

class CarCopsCameraManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr float kLowSnap = 0.35f;
    static constexpr float kHighSnap = 0.65f;

    float travelMult = 4.0f;
    engine::Ref<engine::Transform> lookTarget;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::Ref<CarCopsUIManager> copsUIManager;
    engine::Ref<engine::RectTransform> idCardPlacerRect;
    engine::Vector2 idCardBackPos{-260.0f, 300.0f};
    engine::Ref<CarCopsGameManager> carCopsGameManager;
    engine::Ref<CarCopsLevelController> currentLevel;
    engine::Ref<engine::Transform> camMovePos;
    MoreUtils::PositionRotationValues camArrestPosRot;
    engine::Ref<engine::Transform> frontPoint;
    engine::Ref<engine::Transform> midPoint;
    engine::Ref<engine::Transform> backPoint;
    bool isMovementActive = false;
    MoreUtils::PositionRotationValues startPosRot;
    engine::Vector3 newPos;
    float refSliderVal = -1.0f;

    bool SetMovementActive() const { return isMovementActive; }
    void SetSetMovementActive(bool value) { isMovementActive = value; }

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    void OnSliderValueChanged(float v);
    void MoveToCar();
    void OnArrest();
    // Where a finger lifted at slider value v comes to rest.
    static float SnapTarget(float v);

private:
    engine::Vector3 PathPoint(float t) const;
    engine::Vector3 LookPoint() const;
    engine::Vector3 _look;
};

}  // namespace CarCops
