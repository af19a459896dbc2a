#pragma once
// One day of the pull-over as the designers write it.
#include <string>
#include <vector>

#include "minigames/traffic/pullover/PullOverDriverData.h"

namespace Levels::PullOver {

struct PullOverDayData {
    std::string name;
    std::vector<PullOverDriverData> drivers;

    template <class F>
    static void JsonFields(F& field) {
        field("name", &PullOverDayData::name);
        field("drivers", &PullOverDayData::drivers);
    }
};

}  // namespace Levels::PullOver
