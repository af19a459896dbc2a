#pragma once
// One car model of the pull-over's traffic. Each pass carries a drawn driver at a drawn speed from
// a lane's start to its end; the radar slows it while it holds it and fills its speed tag.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/shared/PositionRotationHolder.h"

namespace engine {
class Animator;
class Outline;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace Levels::PullOver {
class Driver;
class PullOverUIController;
}  // namespace Levels::PullOver
class PullOverCarController;
class PullOverSpeedIndicator;

class PullOverCar : public engine::Behaviour {
public:
    static constexpr float kNormalSpeed = 0.8f;
    static constexpr float kInSightSpeed = 1.33f;

    int32_t carValue = 0;
    PositionRotationHolder camPosition;
    engine::Ref<engine::ParticleSystem> smokeParticle;
    engine::Ref<PullOverSpeedIndicator> indicator;
    engine::Ref<engine::Animator> wheelAnimator;
    engine::Ref<engine::Outline> outline;
    engine::Ref<Levels::PullOver::Driver> currentDriver;
    engine::Ref<PullOverCarController> carController;
    engine::Ref<engine::GameObject> leftWindow;
    engine::Ref<Levels::PullOver::PullOverUIController> uiController;
    engine::Ref<engine::Transform> driverSeatTransform;
    engine::Coroutine currCor;
    float carSpeed = kNormalSpeed;
    bool isCarActive = false;
    bool isSpikeOn = false;
    bool shouldBeFined = false;
    // The drawn speed of this pass (what the speed tag shows).
    int32_t currentSpeed = 0;
    // The travel time of this pass.
    float travelTime = 0.0f;

    void Awake() override;

    // The speed tag is open.
    bool CanBePulled() const;
    Levels::PullOver::Driver* GetDriver() const { return currentDriver.Get(); }
    // Seconds a pass lasts at the normal divisor: 550 / speed, never below 8.5.
    static float TravelTime(int32_t speed);

    void ActivateCar(engine::Vector3 startPosition, engine::Vector3 endPosition, int32_t endTime,
                     Levels::PullOver::Driver* tmpDriver);
    void SetIndicator(int32_t randomSpeed);
    void CarInSightOfRadar();
    void CarOutSight();
    void OnArriveEndPoint();
    void DeActivateCar();
    void StopMyCoroutine();
    void OpenDriver();
    void OpenWindow();
    void CloseWindows();
    void WheelAnimations(bool state);
    void ChangeCarStateForSpike(bool state);

private:
    static engine::Routine Movement(engine::Ref<PullOverCar> self, engine::Vector3 from, engine::Vector3 to, float total);
    void StartMoving();

    engine::Vector3 _start;
    engine::Vector3 _end;
};
