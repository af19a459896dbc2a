/*
 * Loads the days from their JSON resource and checks them at two levels. Load refuses the whole
 * pool for the one error that would break a draw, a day whose weights exceed the 32-bit limit.
 * Problems describes that and the milder mistakes as text and changes nothing, so a pool that
 * loads can still have problems.
 */
#include "minigames/traffic/pullover/PullOverDayPool.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "engine/resources/JsonResource.h"
#include "engine/runtime/Errors.h"

namespace Levels::PullOver {

namespace {

// The sum a day's draw counts in: the role distributor adds the weights in 32 bits.
int64_t DayWeight(const PullOverDayData& day) {
    // Summed in 64 bits so that the excess can be seen: two weights of 2,000,000,000 give
    // 4,000,000,000 here but would not fit in 32 bits.
    int64_t sum = 0;
    for (const PullOverDriverData& driver : day.drivers) sum += driver.weight;
    return sum;
}

}  // namespace

PullOverDayPool PullOverDayPool::Load() {
    // A resource that yields no value becomes a pool without days.
    PullOverDayPool pool = engine::LoadJsonResource<PullOverDayPool>(kResource, "PullOver").value_or(PullOverDayPool{});
    for (size_t d = 0; d < pool.days.size(); ++d) {
        const int64_t weight = DayWeight(pool.days[d]);
        if (weight > std::numeric_limits<int32_t>::max()) {
            // No driver could be drawn from it: the file is refused as an unreadable one is.
            engine::Debug::LogError(fmt::format("[PullOver] {}: day {} weighs {}, more than a draw counts; the pool is not used",
                                                kResource, d, weight));
            // One overweight day discards the good days too, so callers see either the full file
            // or an empty pool.
            return PullOverDayPool{};
        }
    }
    return pool;
}

// Collects every finding instead of stopping at the first. Day and driver numbers count from 0.
std::vector<std::string> PullOverDayPool::Problems() const {
    std::vector<std::string> problems;
    if (days.empty()) problems.push_back("there are no days");
    for (size_t d = 0; d < days.size(); ++d) {
        const PullOverDayData& day = days[d];
        if (day.drivers.empty()) problems.push_back(fmt::format("day {} has no driver", d));
        for (size_t i = 0; i < day.drivers.size(); ++i) {
            const PullOverDriverData& driver = day.drivers[i];
            if (driver.weight < 0) problems.push_back(fmt::format("day {} driver {} has a negative weight", d, i));
            // The size is tested first so that the indexing is valid. Equal speeds such as {40,
            // 40} are reported because the second is exclusive and leaves nothing to draw.
            if (driver.speeds.size() != 2 || driver.speeds[1] <= driver.speeds[0])
                problems.push_back(fmt::format("day {} driver {} needs two speeds, the second larger", d, i));
            if (driver.drunkness != 0.0f && driver.drunkness != 1.0f && driver.drunkness != 2.0f)
                problems.push_back(fmt::format("day {} driver {} has drunkness {} (0, 1 or 2)", d, i, driver.drunkness));
            if (driver.dialogId <= 0) problems.push_back(fmt::format("day {} driver {} has no opening line", d, i));
            if (driver.searchItemId <= 0) problems.push_back(fmt::format("day {} driver {} hides no search item", d, i));
        }
        const int64_t sum = DayWeight(day);
        // A day without drivers is already reported above, so it is not listed twice. Weights of
        // 0, or of 5 and -5, sum to 0 and are caught here.
        if (!day.drivers.empty() && sum < 1) problems.push_back(fmt::format("day {} weighs less than 1", d));
        if (sum > std::numeric_limits<int32_t>::max()) problems.push_back(fmt::format("day {} weighs more than a draw counts", d));
    }
    return problems;
}

}  // namespace Levels::PullOver
