#pragma once
// The car-plate level camera: follows the patrol car with an offset that changes with speed, chase
// and pull-over, cuts to a stopped car for the talk, backs away for an arrest and shakes on a ram.
#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

class CarPlateCamController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static CarPlateCamController* Instance();

    engine::Vector3 carFollowOffset;
    engine::Vector3 maxSpeedOffset{0.0f, 4.0f, -9.0f};
    engine::Vector3 minSpeedOffset{0.0f, 3.5f, -7.5f};
    engine::Vector3 carPulloverOffset{2.0f, 3.0f, -6.0f};
    engine::Vector3 carChaseOffset{0.0f, 3.0f, -6.5f};
    engine::Ref<engine::Transform> carTransform;
    float followSpeed = 5.0f;
    engine::Vector3 newPosition;
    MoreUtils::PositionRotationValues startPosRot;
    bool setCarPosition = false;

    bool SetActiveUpdate() const { return setCarPosition; }
    void SetSetActiveUpdate(bool value) { setCarPosition = value; }

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;
    void LateUpdate() override;

    void SetSpeedOffset(bool isSpeeding) { carFollowOffset = isSpeeding ? maxSpeedOffset : minSpeedOffset; }
    void OnCarPullOver() { carFollowOffset = carPulloverOffset; }
    void OnCarChase() { carFollowOffset = carChaseOffset; }
    void GetCameraToCar(engine::Transform& carRef);
    void OnNpcHandCuffs();
    void CameraShake();

private:
    static inline engine::Ref<CarPlateCamController> instance_;
};
