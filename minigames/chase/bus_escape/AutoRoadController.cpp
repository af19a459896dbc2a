/*
 * Drives cars along the road as chains of straight tweens, where the arrival of one leg starts the
 * next. GoParkArea brings a car from the board's edge to the upper road, GoPark takes it into its
 * bay and hands it to the transfer controller, and LeaveCarAtTheParkArea backs it out, frees the
 * bay and sends it to the leave point. The callbacks hold Refs and test them on arrival, since the
 * car or the road may be gone by then. For the same reason the bay is looked up again by its id at
 * each step instead of being kept as a pointer.
 */
#include "minigames/chase/bus_escape/AutoRoadController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/bus_escape/BusEscapeDelay.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/CarManager.h"
#include "minigames/chase/bus_escape/ParkAreaManager.h"
#include "minigames/chase/bus_escape/PuzzleCar.h"
#include "minigames/chase/bus_escape/PuzzleMan.h"
#include "minigames/chase/bus_escape/TransferController.h"

namespace BusEscape {

float AutoRoadController::CalculateSpeed(const PuzzleCar& car, const engine::Transform& point) const {
    const BusEscapeManager* manager = BusEscapeManager::instance();
    const float speed = manager ? manager->carSpeed : 0.0f;
    // A missing manager also gives speed 0 and ends here, before the division below.
    if (speed <= 0.0f) {
        engine::Debug::LogWarning("[BusEscape] car speed is not positive; the drive is instant", this);
        return 0.0f;
    }
    // The time grows with the distance, so cars keep one speed on legs of any length: 12 units at
    // speed 8 take 1.5 seconds.
    return (car.transform().position() - point.position()).magnitude() / speed;
}

void AutoRoadController::Leg(PuzzleCar& car, const engine::Transform& point, bool turn, std::function<void()> then) {
    engine::Transform& t = car.transform();
    const engine::Vector3 target = point.position();
    if (turn) {
        engine::Vector3 direction = target - t.position();
        // Height is dropped so that the car turns on the ground plane only and does not tilt
        // toward a higher or lower point.
        direction.y = 0.0f;
        // A car already standing on the point has no direction to look in, so it keeps its
        // rotation.
        if (direction.sqrMagnitude() > 1e-8f) t.SetRotation(engine::Quaternion::LookRotation(direction));
    }
    engine::Ref<PuzzleCar> self(&car);
    engine::Tweens::Move(t, target, CalculateSpeed(car, point))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, then = std::move(then)] {
            if (self && then) then();
        });
}

void AutoRoadController::GoParkArea(BorderEnum borderEnum, PuzzleCar& Car) {
    engine::Ref<AutoRoadController> self(this);
    engine::Ref<PuzzleCar> car(&Car);
    // ParkAreaID is read when this step runs, which after a side leg is later than the call
    // itself, so it must be set by then and stay valid during the drive.
    auto park = [self, car] {
        if (self && car) self->GoPark(*car, car->carFeatures.ParkAreaID);
    };
    // Left and Right need one leg to their upper corner, and Up is already on the top road and
    // goes straight to the bay. Down takes two legs, first to the lower left corner and then up
    // the left side.
    switch (borderEnum) {
        case BorderEnum::Left:
            if (LeftUp) Leg(Car, *LeftUp, true, park);
            break;
        case BorderEnum::Right:
            if (RightUp) Leg(Car, *RightUp, true, park);
            break;
        case BorderEnum::Up:
            park();
            break;
        case BorderEnum::Down:
            if (LeftDown)
                Leg(Car, *LeftDown, true, [self, car, park] {
                    if (self && car && self->LeftUp) self->Leg(*car, *self->LeftUp, true, park);
                });
            break;
    }
}

void AutoRoadController::GoPark(PuzzleCar& Car, int32_t AreaID) {
    ParkAreaManager* bays = parkAreaManager.Get();
    ParkArea* bay = bays ? bays->AreaAt(AreaID) : nullptr;
    // Both points are required before the first leg starts, so that a car is not driven to the
    // entrance of a bay it cannot enter.
    if (!bay || !bay->AreaEnterPoint || !bay->AreaPoint) {
        engine::Debug::LogError(fmt::format("[BusEscape] no bay {} on this road", AreaID), this);
        return;
    }
    engine::Ref<AutoRoadController> self(this);
    engine::Ref<PuzzleCar> car(&Car);
    Leg(Car, *bay->AreaEnterPoint, true, [self, car, AreaID] {
        if (!self || !car) return;
        ParkArea* area = self->parkAreaManager ? self->parkAreaManager->AreaAt(AreaID) : nullptr;
        if (!area || !area->AreaPoint) return;
        self->Leg(*car, *area->AreaPoint, true, [self, car, AreaID] {
            if (!self || !car) return;
            ParkArea* parked = self->parkAreaManager ? self->parkAreaManager->AreaAt(AreaID) : nullptr;
            if (!parked) return;
            // The bay's state is complete before CheckPeople runs, so the transfer sees this car
            // as parked.
            parked->isFull = true;
            parked->isFulling = false;
            parked->Car = car;
            car->SetParkedPose(true);
            car->SetSmoke(false);
            if (TransferController* transfer = self->transferController.Get()) transfer->CheckPeople(*car);
        });
    });
}

void AutoRoadController::LeaveCarAtTheParkArea(PuzzleCar& Car) {
    for (const auto& man : Car.carFeatures.MenList)
        if (PuzzleMan* m = man.Get()) m->gameObject().SetActive(false);
    Car.SetSmoke(true);
    Car.SetParkedPose(false);
    ParkAreaManager* bays = parkAreaManager.Get();
    const int32_t areaID = Car.carFeatures.ParkAreaID;
    ParkArea* bay = bays ? bays->AreaAt(areaID) : nullptr;
    if (!bay || !bay->AreaEnterPoint || !LeavePoint) {
        engine::Debug::LogError(fmt::format("[BusEscape] car {} cannot leave bay {}", Car.carFeatures.CarID, areaID), this);
        return;
    }
    engine::Ref<AutoRoadController> self(this);
    engine::Ref<PuzzleCar> car(&Car);
    // No turn on this leg: the car backs out still facing the way it parked.
    Leg(Car, *bay->AreaEnterPoint, false, [self, car, areaID] {
        if (!self || !car) return;
        // The car is removed and its bay freed only here, at the entrance, so the bay still reads
        // as taken while the car is backing out.
        if (CarManager* cars = self->carManager.Get()) cars->Remove(*car);
        // The delay starts together with the last leg and does not wait for its end: at speed 8
        // the car covers at most 8 units before Disable is called.
        if (self->gameObject().activeInHierarchy())
            self->StartCoroutine(After(kDisableDelay, [car] {
                if (car) car->Disable();
            }));
        if (ParkArea* area = self->parkAreaManager ? self->parkAreaManager->AreaAt(areaID) : nullptr) {
            area->isFull = false;
            area->isFulling = false;
            area->Car = {};
        }
        if (self->LeavePoint) self->Leg(*car, *self->LeavePoint, true, nullptr);
    });
}

}  // namespace BusEscape
