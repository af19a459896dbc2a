#pragma once
// The pull-over's traffic: a fixed set of car models recycled through a queue, two on the road at a
// time, lanes alternating with every launch. A stop ends the launching for the turn.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Levels::PullOver {
class RoleDistributor;
}  // namespace Levels::PullOver
class PullOverCar;

class PullOverCarController : public engine::Behaviour {
public:
    // A flagged draw is redrawn at most this often.
    static constexpr int kRedraws = 40;

    std::deque<engine::Ref<PullOverCar>> carQueue;
    std::vector<engine::Ref<PullOverCar>> carArray;
    engine::Ref<Levels::PullOver::RoleDistributor> driverManager;
    std::array<engine::Vector3, 2> carStartPositions{};
    std::array<engine::Vector3, 2> carEndPositions{};
    engine::Ref<PullOverCar> carA;
    engine::Ref<PullOverCar> carB;
    bool isPulledOver = false;
    int32_t currentPositionNo = 0;

    void ResetController();
    void SetQueue();
    void DeQueueCarFromQueue();
    void EnQueueCarFromQueue(PullOverCar* car);
    void StopAllCars();
    void StopActiveCars();
    void ActivateCars();
};
