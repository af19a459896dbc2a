#pragma once
// The shipped quest tables (content/Quests/Quests.json) and the two roll lifetimes, which the main
// scene gives its QuestSystem.
#include <cstdint>
#include <string>
#include <vector>

#include "progression/Quest.h"

namespace ZeltaSDK {

struct QuestTable {
    static constexpr const char* kResource = "Quests/Quests";

    int32_t dailyQuestTimerHours = 24;
    int32_t weeklyQuestTimerHours = 168;
    std::vector<Quest> stdQuests;
    std::vector<Quest> vipQuests;
    std::vector<Quest> WeeklyQuests;

    template <class F>
    static void JsonFields(F& field) {
        field("dailyQuestTimerHours", &QuestTable::dailyQuestTimerHours);
        field("weeklyQuestTimerHours", &QuestTable::weeklyQuestTimerHours);
        field("stdQuests", &QuestTable::stdQuests);
        field("vipQuests", &QuestTable::vipQuests);
        field("WeeklyQuests", &QuestTable::WeeklyQuests);
    }

    // Empty, with a logged error, when the file is missing or unreadable: no quests are rolled.
    static QuestTable Load();
    // Every broken invariant as a sentence; empty when the tables are sound.
    std::vector<std::string> Problems() const;
};

}  // namespace ZeltaSDK
