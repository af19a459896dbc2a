#pragma once
// One day of the pull-over: the pool its drivers are drawn from.
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "minigames/traffic/pullover/Driver.h"

namespace Levels::PullOver {

struct PullOverDayDrivers {
    std::string name;
    std::vector<engine::Ref<Driver>> drivers;

    const std::vector<engine::Ref<Driver>>& GetDrivers() const { return drivers; }
};

}  // namespace Levels::PullOver
