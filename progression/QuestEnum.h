/*
 * Gives quest actions their numbers, which are saved as integers, so reordering them would change
 * stored rolls; QuestID_0 is not counted by LogQuest.
 */
#pragma once
// The game actions a quest counts.
#include <cstdint>

namespace ZeltaSDK {

enum class QuestEnum : int32_t {
    QuestID_0, QuestID_1, QuestID_2, QuestID_3, QuestID_4, QuestID_5, QuestID_6, QuestID_7, QuestID_8, QuestID_9,
    QuestID_10, QuestID_11, QuestID_12, QuestID_13, QuestID_14, QuestID_15, QuestID_16, QuestID_17, QuestID_18,
    QuestID_19, QuestID_20, QuestID_21, QuestID_22, QuestID_23, QuestID_24, QuestID_25, QuestID_26, QuestID_27,
    QuestID_28, QuestID_29,
};

}  // namespace ZeltaSDK
