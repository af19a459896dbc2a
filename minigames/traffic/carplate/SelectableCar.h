#pragma once
// A car-plate traffic car: waits in the reserve, is sent ahead of the patrol car in a random lane,
// drives at its cruising speed and returns to the reserve once the patrol car has caught up. A car
// that has been read is chased, moved to the roadside and stages the talk with its driver.
#include <cstdint>
#include <vector>

#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/traffic/carplate/CarPlaceCharData.h"

namespace engine {
class Collider;
class GameObject;
class Outline;
class Transform;
}  // namespace engine
class CarPlatePoliceCarController;
class CarPlateCamController;
class UICarIDController;
class CarPlateLevelManager;
class CarPlateUIControlller;
class CarPlateSelectableNpc;

namespace CarPlateCheck {

class SelectableCar : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr float kPullOverTime = 0.75f;
    static constexpr float kCrashTime = 1.0f;

    std::vector<engine::Ref<engine::Outline>> outlines;
    engine::Ref<CarPlatePoliceCarController> playerRef;
    engine::Ref<CarPlateCamController> camRef;
    engine::Ref<UICarIDController> uICarIDRef;
    engine::Ref<CarPlateLevelManager> levelManager;
    engine::Ref<CarPlateUIControlller> uIControlller;
    float maxUnReserveDist = 4.0f;
    float movementSpeed = 0.0f;
    float minSpeed = 6.0f;
    float pulloverSpeed = 2.0f;
    engine::Ref<engine::Transform> carTurnParent;
    engine::Ref<engine::Transform> npcPlacerPos;
    float turnMoveSpeed = 2.0f;
    float turnSpeed = 90.0f;
    engine::AnimationCurve rotationCurve;
    std::vector<engine::Ref<engine::Transform>> roadPoints;
    engine::Ref<engine::GameObject> smokeParticleP;
    CarPlaceCharData myRetainData;
    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::Transform> selectedPoint;
    engine::Vector3 carturnLocalPos;
    bool isActive = false;
    int32_t selectedID = 0;
    bool isOnChase = false;
    bool isOnReserve = true;
    MoreUtils::PositionRotationValues startPosRot;
    engine::Ref<engine::Transform> selectedChar;
    engine::Ref<CarPlateSelectableNpc> selectedNPCRef;
    engine::Coroutine pullOverRoutine;
    engine::Coroutine crashRoutine;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    void SetSpeedOnPath();
    void MoveCarForward();
    void CarTurn();
    void SetTurnPosition();
    void SendCar(float forwadDist);
    void SetOutline(bool active);
    void OnCarSelected();
    void SetRetainedData(const CarPlaceCharData& card);
    bool GetIsArrest() const { return myRetainData.IsOffender(); }
    void OnPullOverCar();
    void MoveCarToPullPos(float side, float degree);
    void OnCarCrash();
    void OnChaseMovementEnded();
    void OnChaseLetGO();
    void OnTalkLetGO();
    void ONTalkTicket();
    void OnTalkArrest();
    void ResetNPC();

private:
    void StopMoves();
    bool _initialised = false;
};

}  // namespace CarPlateCheck
