#pragma once
// The car-cops car: drives up to its stop, where the driver turns to talk; its trunk opens with the
// camera slider and holds the baggage to check.
#include <cstdint>
#include <vector>

#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace CarCops {

class CarCopsUIManager;
class CarCopsLevelController;
class CarCopsBaggageItem;

class CarCopsCarController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    engine::Ref<engine::Animator> myCharAnimator;
    engine::Ref<engine::Transform> carMovementPoint;
    float movementTime = 1.5f;
    engine::Ref<CarCopsUIManager> carUIManager;
    engine::Ref<CarCopsLevelController> levelController;
    MoreUtils::PositionRotationValues charArrestPosRot;
    engine::Ref<engine::GameObject> handCuffs;
    engine::Ref<engine::Transform> baggageDoorTr;
    MoreUtils::PositionRotationValues baggageDoorClosedPosRot;
    MoreUtils::PositionRotationValues baggageDoorOpenPosRot;
    std::vector<engine::Ref<CarCopsBaggageItem>> baggageItems;
    engine::Ref<engine::Animator> myAnimator;
    MoreUtils::PositionRotationValues startPoint;
    MoreUtils::PositionRotationValues charStartPosRot;
    int32_t baggageItemCounter = 0;
    bool isBaggageChecked = false;

    void OnLevelInit() override;
    void OnLevelReset() override;

    // The walk-up: drives to the stop, then the driver talks.
    void MoveToStop();
    void OnCarStopped();
    // The trunk door's pose between closed (0) and open (1).
    void SetBaggageDoor(float t);
    void OpenedBaggageDoor();
    void OnBaggageItemCounted();
    void PlayArrest();
};

}  // namespace CarCops
