/*
 * Picks a driver by walking the day's pool and adding up weights until the drawn number is
 * reached. ResetController must run first to choose the day and fill totalWeight.
 */
#include "minigames/traffic/pullover/RoleDistributor.h"

#include "engine/math/Random.h"

namespace Levels::PullOver {

const PullOverDayDrivers* RoleDistributor::CurrentDay() const {
    if (dayDrivers.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(dayDrivers.size());
    // The second modulo keeps negative days in range: with 3 days, day -1 gives -1, then 2.
    const int32_t index = ((currentDay % count) + count) % count;
    return &dayDrivers[static_cast<size_t>(index)];
}

void RoleDistributor::SetTotalWeight() {
    const PullOverDayDrivers* day = CurrentDay();
    if (!day) return;
    for (const auto& driver : day->GetDrivers()) {
        if (!driver) continue;
        driver->SetIsSelectedPreviously(false);
        totalWeight += driver->GetWeight();
    }
}

void RoleDistributor::SetTotalWeightForced() {
    const PullOverDayDrivers* day = CurrentDay();
    if (!day) return;
    for (const auto& driver : day->GetDrivers())
        if (driver && !driver->GetIsSelectedPreviously()) totalWeight += driver->GetWeight();
}

void RoleDistributor::ResetController(int32_t day, bool isForced) {
    currentDay = day;
    // Both sums add to totalWeight, so it has to start from zero.
    totalWeight = 0;
    if (isForced)
        SetTotalWeightForced();
    else
        SetTotalWeight();
}

Driver* RoleDistributor::GetRandomDriverRole() {
    const PullOverDayDrivers* day = CurrentDay();
    if (!day) return nullptr;
    const int32_t a = totalWeight > 0 ? engine::Random::Range(1, totalWeight + 1) : 1;
    int32_t sum = 0;
    for (const auto& driver : day->GetDrivers()) {
        if (!driver) continue;
        // With weights 2 and 3, a draw of 2 stops at the first driver and a draw of 3 at the
        // second.
        if (sum + driver->GetWeight() >= a) return driver.Get();
        sum += driver->GetWeight();
    }
    return nullptr;
}

}  // namespace Levels::PullOver
