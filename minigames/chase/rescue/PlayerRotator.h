#pragma once
// The aim: drags turn the aim object within its limits, a follower turns smoothly toward the aim point
// and leans when it lags, the crosshair follows the aim point on screen, and the view drops in cover.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Rescue {

class PlayerRotator : public engine::Behaviour {
public:
    struct RotationRestrictions {
        float xMin = -30.0f, xMax = 30.0f;  // turn about the vertical axis, degrees
        float yMin = -15.0f, yMax = 15.0f;  // tilt about the horizontal axis, degrees
        float interpolationDivider = 10.0f;  // screen units of drag per degree
        float interpolationSpeed = 10.0f;    // per-second rate of the follow
    };

    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<engine::Transform>> cameraTransforms;  // 0: the view; 1: copies it, drops in cover
    engine::Ref<engine::Transform> lookatTarget;
    engine::Ref<engine::Transform> lookatFollower;
    engine::Ref<engine::Transform> lookatLeanTransform;
    engine::Ref<engine::Transform> crosshairTransform;
    engine::Vector3 lookatOffSet{};
    float rotationSpeed = 5.0f;
    float leanSpeed = 5.0f;
    RotationRestrictions inputs;
    engine::Ref<engine::Transform> rotatingObject;
    engine::Vector3 inputStartPos{};
    engine::Vector3 objNextRot{};
    engine::Vector3 objStartRot{};
    engine::Vector3 screenPos{};
    bool isNormalShooter = true;

    void Awake() override { TakeStartRotations(); }
    void ResetRotater();
    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnFixedUpdate();
    void OnMovingPoint();
    void PlayerCover();
    void PlayerUnCover();
    void RotatingVision();
    void PositionCrosshair();

private:
    engine::Quaternion lookatFollower_Base, lookatLeanTransform_Base, rotatingObject_Base, cameraTransforms_Base,
        cameraTransforms_Base2;
    bool isAwake = false;
    engine::Tween recentre_;
    engine::Tween coverDrop_;
    engine::Transform* Camera(size_t i) const { return i < cameraTransforms.size() ? cameraTransforms[i].Get() : nullptr; }
    void TakeStartRotations();
    void DropCamera(float y);
};

}  // namespace Rescue
