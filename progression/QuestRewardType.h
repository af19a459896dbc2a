#pragma once
// What a quest pays on claim. Daily quests always pay gold; only the weekly quest reads this.
#include <cstdint>

namespace ZeltaSDK {

enum class QuestRewardType : int32_t { Gold = 0, Diamond = 1 };

}  // namespace ZeltaSDK
