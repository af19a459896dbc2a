/*
 * Checks loaded levels against what the level code expects and gathers a sentence for each
 * mismatch instead of stopping at the first. It walks levels, passengers and their passports, and
 * counts levels and passengers from zero in its messages. An empty result means no check failed.
 */
#pragma once
// PassportContent::Problems, kept apart so the record's header stays a plain list of fields.
#include <fmt/format.h>

#include <set>

namespace EPassportLevel {

// The callable is given a text id, and its result must be usable as a condition.
template <class Known>
std::vector<std::string> PassportContent::Problems(Known known) const {
    std::vector<std::string> problems;
    if (levels.empty()) problems.push_back("there are no passport levels");
    for (size_t l = 0; l < levels.size(); ++l) {
        const auto& level = levels[l];
        if (level.levelCharData.size() < kPassengers)
            problems.push_back(fmt::format("level {} has {} passengers, fewer than {}", l, level.levelCharData.size(), kPassengers));
        // Made anew for each level, so a figure may return in another level but not in the same
        // one: figures 4, 7, 4 report passenger 2.
        std::set<int32_t> figures;
        for (size_t p = 0; p < level.levelCharData.size(); ++p) {
            const auto& data = level.levelCharData[p];
            const std::string who = fmt::format("level {} passenger {}", l, p);
            if (data.characterID < 0 || data.characterID >= kFigures)
                problems.push_back(fmt::format("{} names figure {}, outside 0-{}", who, data.characterID, kFigures - 1));
            if (!figures.insert(data.characterID).second)
                problems.push_back(fmt::format("{} uses figure {} a second time", who, data.characterID));
            if (!known(data.messageLocalID)) problems.push_back(fmt::format("{} has line {}, not a text", who, data.messageLocalID));
            if (data.passPortInfo.empty()) problems.push_back(fmt::format("{} has no passport", who));
            for (const auto& info : data.passPortInfo) {
                for (int32_t id : {info.teamID0, info.teamID1, info.dateName})
                    if (!known(id)) problems.push_back(fmt::format("{} passport names text {}, which does not exist", who, id));
                if (info.charName.empty()) problems.push_back(fmt::format("{} passport has no name", who));
                // A negative fault id is passed over, so -1 raises no problem; ids from 0 up must
                // be known texts.
                if (info.faultLocalID >= 0 && !known(info.faultLocalID))
                    problems.push_back(fmt::format("{} passport's fault {} is not a text", who, info.faultLocalID));
            }
            if (data.selectedAcc.size() != 3)
                problems.push_back(fmt::format("{} lists {} accessories, not 3", who, data.selectedAcc.size()));
            // Both values are turned into plain numbers so that one outside the range can be
            // compared and printed.
            const int32_t team = static_cast<int32_t>(data.footballerTeamID);
            const int32_t colour = static_cast<int32_t>(data.bodyColor);
            if (team < 0 || team > 8) problems.push_back(fmt::format("{} names team {}, outside 0-8", who, team));
            if (colour < 0 || colour > 2) problems.push_back(fmt::format("{} names skin colour {}, outside 0-2", who, colour));
        }
    }
    return problems;
}

}  // namespace EPassportLevel
