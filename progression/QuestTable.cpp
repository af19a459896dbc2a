#include "progression/QuestTable.h"

#include <fmt/format.h>

#include <map>

#include "engine/resources/JsonResource.h"

namespace ZeltaSDK {

QuestTable QuestTable::Load() {
    return engine::LoadJsonResource<QuestTable>(kResource, "QuestSystem").value_or(QuestTable{});
}

std::vector<std::string> QuestTable::Problems() const {
    std::vector<std::string> problems;
    if (dailyQuestTimerHours <= 0 || weeklyQuestTimerHours <= 0) problems.push_back("a roll lifetime is not positive");
    // A daily roll takes two standard quests and one from the second table.
    if (stdQuests.size() < 2) problems.push_back("fewer than two standard quests");
    if (vipQuests.empty()) problems.push_back("no quest in the second daily table");
    if (WeeklyQuests.empty()) problems.push_back("no weekly quest");
    const auto check = [&](const std::vector<Quest>& table, const char* name) {
        for (size_t i = 0; i < table.size(); ++i) {
            const Quest& quest = table[i];
            const auto action = static_cast<int32_t>(quest.questEnum);
            if (action <= 0 || action > 29) problems.push_back(fmt::format("{} {} counts no action", name, i));
            if (quest.totalAmount < 1) problems.push_back(fmt::format("{} {} needs no repetition", name, i));
            if (quest.rewardAmount <= 0) problems.push_back(fmt::format("{} {} pays nothing", name, i));
            if (quest.localID <= 0) problems.push_back(fmt::format("{} {} has no title", name, i));
        }
    };
    check(stdQuests, "standard quest");
    check(vipQuests, "second-table quest");
    check(WeeklyQuests, "weekly quest");
    // A stored roll keeps only each quest's action: the daily quests are found again by it, so two
    // daily quests on one action would be mistaken for each other.
    std::map<int32_t, std::string> daily;
    const auto unique = [&](const std::vector<Quest>& table, const char* name) {
        for (size_t i = 0; i < table.size(); ++i) {
            const auto action = static_cast<int32_t>(table[i].questEnum);
            const std::string here = fmt::format("{} {}", name, i);
            if (const auto [it, fresh] = daily.emplace(action, here); !fresh)
                problems.push_back(fmt::format("{} and {} count the same action {}", it->second, here, action));
        }
    };
    unique(stdQuests, "standard quest");
    unique(vipQuests, "second-table quest");
    // Only the first weekly entry of an action ever progresses.
    std::map<int32_t, size_t> weekly;
    for (size_t i = 0; i < WeeklyQuests.size(); ++i)
        if (const auto [it, fresh] = weekly.emplace(static_cast<int32_t>(WeeklyQuests[i].questEnum), i); !fresh)
            problems.push_back(fmt::format("weekly quest {} repeats the action of weekly quest {}", i, it->second));
    return problems;
}

}  // namespace ZeltaSDK
