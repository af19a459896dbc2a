#pragma once
// A car has parked: the front passenger boards it or another parked car of their colour, or, when
// every bay holds a car none of them can take, the level is lost.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace BusEscape {

class LineManager;
class ParkAreaManager;
class PuzzleCar;

class TransferController : public engine::Behaviour {
public:
    engine::Ref<LineManager> lineManager;
    engine::Ref<ParkAreaManager> parkAreaManager;

    void CheckPeople(PuzzleCar& Car);
};

}  // namespace BusEscape
