#pragma once
// The shipped days of the pull-over, read from content/PullOver/DayDrivers.json, and the checks the
// level's code expects of them.
#include <string>
#include <vector>

#include "minigames/traffic/pullover/PullOverDayData.h"

namespace Levels::PullOver {

struct PullOverDayPool {
    static constexpr const char* kResource = "PullOver/DayDrivers";

    std::vector<PullOverDayData> days;

    template <class F>
    static void JsonFields(F& field) {
        field("days", &PullOverDayPool::days);
    }

    // The shipped pool; empty (with an error log) when the resource is missing or unreadable.
    static PullOverDayPool Load();
    // Every broken invariant as a sentence; empty when the pool is sound.
    std::vector<std::string> Problems() const;
};

}  // namespace Levels::PullOver
