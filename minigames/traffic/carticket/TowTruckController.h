#pragma once
// The tow truck, a priced tool of the car-ticket decision panel: once paid (free from the daily
// reward, else gold, else a rewarded video) it drives from the layout's enter point to the car,
// hooks it during its tow clip, carries it to the exit point and then records the tow.
#include <string>

#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace CopPatrol {
class CamController;
}
class MoneyRVChanger;

class TowTruckController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr int kVideoFailedToastId = 746;
    static constexpr const char* kTowClip = "A_TowCar";
    static constexpr const char* kGoldContext = "patrol_car_tow_gold";

    static TowTruckController* Instance() { return instance_.Get(); }

    // Editor-set.
    float enterSpeed = 2.0f;          // seconds from the enter point to the car
    float animationWaitTime = 2.0f;   // seconds from the start of the tow clip until the truck leaves
    float exitSpeed = 2.0f;           // seconds from the car to the exit point
    engine::Ref<engine::Transform> sphereHolder;
    engine::Ref<engine::Animator> myAnimator;  // when unset, its own
    engine::Ref<CopPatrol::CamController> camController;
    engine::Ref<MoneyRVChanger> towChanger;

    // Run time.
    engine::Ref<engine::Transform> lastCarTransform;
    engine::Coroutine runAfterRoutine;

    // The truck serves every layout of the street and is no layout's item: it stands ready from
    // its creation.
    void Awake() override { OnLevelInit(); }
    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnDestroy() override;

    void Button_GetTruckToCar();
    void OnCanTruckTow();
    void OnTowTruckEnter(MoreUtils::PositionRotationValues exitPosRot);
    void AnimEvent_OnStickToCar();
    void AnimEvent_LeaveCar() {}

    enum class Phase { Waiting, DrivingIn, Towing, DrivingOut };
    Phase phase() const { return phase_; }
    // For the console: the tow's price (free, gold or video) and what the truck is doing.
    std::string StatusLine() const;

    // A rewarded video for the tow is being asked for.
    bool IsAdPending() const { return _adPending; }

private:
    static inline engine::Ref<TowTruckController> instance_;
    bool _adPending = false;
    Phase phase_ = Phase::Waiting;
    void OnTowFinished();
};
