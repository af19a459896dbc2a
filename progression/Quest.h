#pragma once
// One quest of a quest table: the action it counts, how many make it complete, and what it pays.
#include <cstdint>
#include <string>

#include "progression/QuestEnum.h"
#include "progression/QuestRewardType.h"

namespace ZeltaSDK {

struct Quest {
    std::string questDescription;  // a note for the designer; never shown
    int32_t localID = -1;          // text id of the title
    int32_t totalAmount = 0;
    int32_t rewardAmount = 0;
    QuestEnum questEnum = QuestEnum::QuestID_0;
    QuestRewardType questReward = QuestRewardType::Gold;

    template <class F>
    static void JsonFields(F& field) {
        field("questDescription", &Quest::questDescription);
        field("localID", &Quest::localID);
        field("totalAmount", &Quest::totalAmount);
        field("rewardAmount", &Quest::rewardAmount);
        field("questEnum", &Quest::questEnum);
        field("questReward", &Quest::questReward);
    }
};

}  // namespace ZeltaSDK
