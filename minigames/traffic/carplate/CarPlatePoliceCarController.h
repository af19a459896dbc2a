/*
 * Holds the patrol car's tuning, its scene references and the state of the current encounter.
 * Movement is split between this object's transform, which advances along the road, and
 * carTurnParent beneath it, which changes lane. The On... handlers act on selectedCar and return
 * early when it is empty or the level has ended.
 */
#pragma once
// The player's car-plate patrol car: cruises along the road changing lanes round the traffic, speeds
// while the gas pedal is held, chases a read car and carries out the player's decisions on it.
#include <vector>

#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carplate/CarPlateRules.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace CarPlateCheck {
class RaycastCarSelection;
class SelectableCar;
}  // namespace CarPlateCheck
class CarPlateUIControlller;
class CarPlateLevelManager;
class UICarIDController;
class CarPlateCamController;

class CarPlatePoliceCarController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr float kPullOverSlowDown = 0.75f;
    static constexpr float kRamLunge = 0.25f;
    // Seconds between the arrest decision and LetGO.
    static constexpr float kArrestClip = 5.5f;
    static constexpr float kEndDelay = 0.5f;

    engine::Ref<CarPlateUIControlller> carPlateUIControlller;
    engine::Ref<CarPlateLevelManager> levelManager;
    engine::Ref<UICarIDController> uICarIDController;
    engine::Ref<CarPlateCamController> carPlateCamController;
    engine::Ref<CarPlateCheck::RaycastCarSelection> raycastCarSelection;
    // Current forward speed in units per second; SetSpeed switches it between minSpeed and
    // maxSpeed, and a pull-over or ram brings it to 0.
    float movementSpeed = 0.0f;
    float maxSpeed = 16.0f;
    float minSpeed = 10.0f;
    engine::Ref<engine::Transform> carTurnParent;
    float turnMoveSpeed = 2.5f;
    float turnSpeed = 120.0f;
    engine::AnimationCurve rotationCurve;
    // Lane points in order across the road. Index 1 is the starting lane, and ChangeLane moves
    // between neighbouring indices.
    std::vector<engine::Ref<engine::Transform>> roadPoints;
    engine::Ref<engine::GameObject> speedParticle;
    engine::Ref<engine::ParticleSystem> hitParticle;
    float turnRayD = 12.0f;
    std::vector<engine::Ref<engine::GameObject>> playerCars;
    engine::Ref<engine::Transform> selectedPoint;
    // Local position the body steers to; refreshed by SetTurnPosition after selectedPoint changes.
    engine::Vector3 carturnLocalPos;
    // Used twice: the gap at which a chase ends, and the length of the ram lunge.
    float chaseDistanceOffest = 6.0f;
    bool isOnChase = false;
    engine::Ref<CarPlateCheck::SelectableCar> selectedCar;
    bool isActive = false;
    // Stays true from the start of a chase until the car is released or stopped, and suppresses
    // dodging.
    bool isSelectedCar = false;
    MoreUtils::PositionRotationValues startPosRot;
    MoreUtils::PositionRotationValues policeCarPosRot;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    float GetZPos() const;
    engine::Transform* GetSelectedPoint(int id) const;
    void SetPoliceCarP(bool active);
    void SetSpeed(bool isSpeeding, bool fromChase);
    void SetTurnPosition();
    void ChangeLane();
    void SendBackOfCar(CarPlateCheck::SelectableCar& car);
    void SendToMiddleLane();
    void MoveCarForward();
    void CarTurn();

    void OnLetGOCarChase();
    void OnPullOverCar();
    void OnCrashCar();
    void OnLetGOTalk();
    void OnTicketTalk();
    void OnArrestTalk();
    void LetGO();

    // The success panel has been asked for; later decisions report nothing.
    bool LevelEnded() const { return _levelEnded; }

private:
    void Score(CarPlateCheck::CarPlateRules::Decision decision);
    void EndLevel();
    bool _levelEnded = false;
};
