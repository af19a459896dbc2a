/*
 * Reads the airport days from their JSON resource and measures and checks them for the level. A
 * load that yields nothing becomes content without days, so callers get an object either way:
 * LongestDay then gives 0 and Problems reports the lack in words.
 */
#include "minigames/checkpoint/airport/AirportContent.h"

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"

namespace AirPort {

AirportContent AirportContent::Load() {
    return engine::LoadJsonResource<AirportContent>(kResource, "AirPort").value_or(AirportContent{});
}

size_t AirportContent::LongestDay() const {
    size_t longest = 0;
    for (const auto& day : days) longest = std::max(longest, day.passengers.size());
    return longest;
}

std::vector<std::string> AirportContent::Problems() const {
    std::vector<std::string> problems;
    if (days.empty()) problems.push_back("there are no days");
    for (size_t d = 0; d < days.size(); ++d) {
        const auto& day = days[d];
        if (day.passengers.size() < kDecisions)
            problems.push_back(fmt::format("day {} has {} passengers, fewer than {}", d, day.passengers.size(), kDecisions));
        for (size_t p = 0; p < day.passengers.size(); ++p) {
            const auto& passenger = day.passengers[p];
            if (passenger.talkID <= 0) problems.push_back(fmt::format("day {} passenger {} has no line", d, p));
            // Only a wanted passenger needs a valid id, from 0 to 8 inclusive: 0 and 8 pass, -1
            // and 9 are reported.
            if (passenger.isWanted && (passenger.wantedPersonID < 0 || passenger.wantedPersonID > 8))
                problems.push_back(fmt::format("day {} passenger {} names no wanted person", d, p));
        }
    }
    return problems;
}

}  // namespace AirPort
