/*
 * Turns the level JSON into typed data and checks it against a scene's supply of bots and paths.
 * Load falls back to the struct's defaults, a 30 second clock and no levels, and Problems reports
 * that lack of levels. Problems gathers its findings instead of stopping at the first, so an empty
 * result means the checks passed.
 */
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantContent.h"

#include <set>

#include <fmt/format.h>

#include "engine/resources/JsonResource.h"

CatchImmigrantContent CatchImmigrantContent::Load() {
    return engine::LoadJsonResource<CatchImmigrantContent>(kResource, "CatchImmigrant").value_or(CatchImmigrantContent{});
}

std::vector<std::string> CatchImmigrantContent::Problems(size_t botObjects, size_t paths) const {
    std::vector<std::string> problems;
    if (levels.empty()) problems.push_back("there are no levels");
    // The clock reads "00:" and two digits.
    if (!(timerCount > 0.0f && timerCount < 60.0f)) problems.push_back(fmt::format("the clock of {} s cannot run", timerCount));
    for (size_t l = 0; l < levels.size(); ++l) {
        if (levels[l].bots.empty()) problems.push_back(fmt::format("level {} has no bots", l));
        // Made anew for each level, so a bot type may return in another level but not twice in
        // one.
        std::set<int32_t> types;
        for (const ImmigrantBotData& bot : levels[l].bots) {
            // Two entries on one bot object could never all be caught.
            if (!types.insert(bot.botType).second) problems.push_back(fmt::format("level {} repeats bot type {}", l, bot.botType));
            // Types are zero-based: with 4 bot objects, 0 to 3 pass and 4 is reported.
            if (bot.botType < 0 || static_cast<size_t>(bot.botType) >= botObjects)
                problems.push_back(fmt::format("level {} names bot type {}, which the scene lacks", l, bot.botType));
            if (bot.botPathID < 0 || static_cast<size_t>(bot.botPathID) >= paths)
                problems.push_back(fmt::format("level {} names path {}, which the scene lacks", l, bot.botPathID));
            // The negated test also reports a NaN speed, which a plain `<= 0` would let through.
            if (!(bot.botSpeed > 0.0f)) problems.push_back(fmt::format("level {} has a bot that does not walk", l));
        }
    }
    return problems;
}
