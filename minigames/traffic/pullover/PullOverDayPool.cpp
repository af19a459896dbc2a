#include "minigames/traffic/pullover/PullOverDayPool.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"
#include "engine/runtime/Errors.h"

namespace Levels::PullOver {

PullOverDayPool PullOverDayPool::Load() {
    return engine::LoadJsonResource<PullOverDayPool>(kResource, "PullOver").value_or(PullOverDayPool{});
}

std::vector<std::string> PullOverDayPool::Problems() const {
    std::vector<std::string> problems;
    if (days.empty()) problems.push_back("there are no days");
    for (size_t d = 0; d < days.size(); ++d) {
        const PullOverDayData& day = days[d];
        if (day.drivers.empty()) problems.push_back(fmt::format("day {} has no driver", d));
        int sum = 0;
        for (size_t i = 0; i < day.drivers.size(); ++i) {
            const PullOverDriverData& driver = day.drivers[i];
            sum += driver.weight;
            if (driver.weight < 0) problems.push_back(fmt::format("day {} driver {} has a negative weight", d, i));
            if (driver.speeds.size() != 2 || driver.speeds[1] <= driver.speeds[0])
                problems.push_back(fmt::format("day {} driver {} needs two speeds, the second larger", d, i));
            if (driver.drunkness != 0.0f && driver.drunkness != 1.0f && driver.drunkness != 2.0f)
                problems.push_back(fmt::format("day {} driver {} has drunkness {} (0, 1 or 2)", d, i, driver.drunkness));
            if (driver.dialogId <= 0) problems.push_back(fmt::format("day {} driver {} has no opening line", d, i));
            if (driver.searchItemId <= 0) problems.push_back(fmt::format("day {} driver {} hides no search item", d, i));
        }
        if (!day.drivers.empty() && sum < 1) problems.push_back(fmt::format("day {} weighs less than 1", d));
    }
    return problems;
}

}  // namespace Levels::PullOver
