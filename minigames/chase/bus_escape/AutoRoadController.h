#pragma once
// The road of a board: from the edge a car left by to its bay, and from the bay to the leave point.
// Every leg turns the car at once toward its point and drives there in a straight line.
#include <functional>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/bus_escape/BorderEnum.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace BusEscape {

class CarManager;
class ParkAreaManager;
class PuzzleCar;
class TransferController;

class AutoRoadController : public engine::Behaviour {
public:
    static constexpr float kDisableDelay = 1.0f;

    engine::Ref<engine::Transform> LeftUp;
    engine::Ref<engine::Transform> LeftDown;
    engine::Ref<engine::Transform> RightUp;
    engine::Ref<engine::Transform> LeavePoint;
    engine::Ref<ParkAreaManager> parkAreaManager;
    engine::Ref<TransferController> transferController;
    engine::Ref<CarManager> carManager;

    void GoParkArea(BorderEnum borderEnum, PuzzleCar& Car);
    void GoPark(PuzzleCar& Car, int32_t AreaID);
    void LeaveCarAtTheParkArea(PuzzleCar& Car);
    // The seconds a drive from the car to the point takes at the level's car speed.
    float CalculateSpeed(const PuzzleCar& car, const engine::Transform& point) const;
    void Reset() {}

private:
    // Turns the car toward the point at once and drives it there, linear; `then` on arrival.
    void Leg(PuzzleCar& car, const engine::Transform& point, bool turn, std::function<void()> then);
};

}  // namespace BusEscape
