#pragma once
// The parking bays of a board in their fixed order. A bay is free, reserved for a car on its way,
// or full.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace BusEscape {

class PuzzleCar;

struct ParkArea {
    int32_t AreaID = 0;
    bool isFull = false;
    bool isFulling = false;
    engine::Ref<engine::Transform> AreaPoint;
    engine::Ref<engine::Transform> AreaEnterPoint;
    engine::Ref<PuzzleCar> Car;
};

class ParkAreaManager : public engine::Behaviour {
public:
    std::vector<ParkArea> parkAreas;
    std::vector<ParkArea>& ParkAreas() { return parkAreas; }
    const std::vector<ParkArea>& ParkAreas() const { return parkAreas; }

    // The first bay neither full nor reserved, now reserved; null when there is none.
    ParkArea* GetArea();
    bool ClickAvaiable() const;
    void Reset();
    // The bay at `areaID`, or null.
    ParkArea* AreaAt(int32_t areaID);
};

}  // namespace BusEscape
