#pragma once
// One bus-escape board: its bays, road, line, passenger transfer and cars, and on the first level
// the tutorial hints that lead the player through cars 0 to 3.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace BusEscape {

class AutoRoadController;
class CarManager;
class LineManager;
class ParkAreaManager;
class TransferController;

class PuzzleLevel : public engine::Behaviour {
public:
    int32_t touchCounter = 0;
    std::vector<engine::Ref<engine::GameObject>> Tutorials;
    engine::Ref<ParkAreaManager> parkAreaManager;
    engine::Ref<AutoRoadController> autoRoadController;
    engine::Ref<LineManager> lineManager;
    engine::Ref<CarManager> carManager;
    engine::Ref<TransferController> transferController;

    ParkAreaManager* GetParkAreaManager() const { return parkAreaManager.Get(); }
    AutoRoadController* GetAutoRoadController() const { return autoRoadController.Get(); }
    LineManager* GetLineManager() const { return lineManager.Get(); }

    bool CheckTutorial(int32_t carID);
    void Init();
    void DeInit();
    // The hint shown now, or -1.
    int32_t ShownHint() const;
};

}  // namespace BusEscape
