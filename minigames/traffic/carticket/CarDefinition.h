#pragma once
// A parked car of the car-ticket patrol. The walk locks on to it like a pedestrian; when the bar is
// full it brings the camera beside (or in front of) itself, fills the car ID card and opens the
// decision panel. It is in the wrong exactly when it is to be towed.
#include <cstdint>
#include <string>
#include <vector>

#include "core/moreutils/PositionRotationValues.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carticket/CarIDCardData.h"
#include "minigames/traffic/streetcop/CarInfoData.h"
#include "minigames/traffic/streetcop/NpcControllerBase.h"

namespace engine {
class Animator;
class Outline;
class Collider;
class Transform;
}  // namespace engine

namespace CarTicket {

class CarDefinition : public NpcControllerBase {
public:
    // The camera beside a car with a driver: to its left, above it, tilted down across it.
    static constexpr float kDriverSideDistance = 4.0f;
    static constexpr float kDriverSideHeight = 1.9f;
    static inline const engine::Vector3 kDriverSideLook{5.0f, 90.0f, 0.0f};
    static constexpr float kTowCameraTime = 0.25f;
    static constexpr float kTurnAwayTime = 0.65f;
    static constexpr float kDriveAwayTime = 1.65f;

    // Editor-set.
    bool isCarTow = false;
    CarIDCardData carCardData;
    std::vector<engine::Ref<engine::Outline>> myOutlines;
    float camMovementTime = 1.0f;
    engine::Vector3 camFrontPoint, camFrontRot;
    engine::Ref<engine::Collider> mCollider;

    // Run time.
    MoreUtils::PositionRotationValues startPosRot;
    engine::Ref<engine::Animator> carShakeAnimator;

    void Awake() override { isCar = true; }

    void OnLevelInit() override;
    void OnLevelReset() override;
    void SetOutline(bool isActive) override;
    void SetToTalkPosition(engine::Transform& camTransform) override;
    void SetToIdle() override;
    bool IsCriminal() override { return isCarTow; }
    void MoveOutsideOfView() override;

    void MoveCamToCarPosition(engine::Transform& camTransform);
    void OnTowCarCamera(engine::Transform& camTransform);
    void SetCarInfos(int32_t info_1, int32_t info_2, int32_t info_3);
    CopPatrol::CarInfoData GetCarInfos() const;

    // The car as a player knows it: the model its card's photo shows ("car_red_sedan" is a red sedan).
    std::string Look() const;

    // Where the camera stands and looks beside a car with a driver (world position, Euler angles).
    static MoreUtils::PositionRotationValues DriverSidePose(const engine::Transform& car);
};

}  // namespace CarTicket
