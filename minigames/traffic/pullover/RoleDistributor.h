#pragma once
// Draws the driver of every launched car from the day's pool, by weight. The walk covers every
// driver of the day, flagged ones too; a forced total that leaves the flagged weights out only
// narrows the drawn range (the car queue redraws flagged drivers).
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "minigames/traffic/pullover/PullOverDayDrivers.h"

namespace Levels::PullOver {

class RoleDistributor : public engine::Behaviour {
public:
    std::vector<PullOverDayDrivers> dayDrivers;
    int32_t currentDay = 0;
    int32_t totalWeight = 0;

    // The pool of currentDay, wrapped around the days; null without days.
    const PullOverDayDrivers* CurrentDay() const;

    // Clears every flag of the day and sums all its weights into totalWeight.
    void SetTotalWeight();
    // Adds the weights of the day's unflagged drivers; flags stay.
    void SetTotalWeightForced();
    void ResetController(int32_t currentDay, bool isForced);
    // One weighted draw; null when the walk finds no driver.
    Driver* GetRandomDriverRole();
};

}  // namespace Levels::PullOver
