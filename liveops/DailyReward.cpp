/*
 * Maps reward types to names, tells known types from stray numbers and builds the default week of
 * rewards.
 */
#include "liveops/DailyReward.h"

#include <array>
#include <string>

std::string DailyReward::RewardTypeName(RewardType type) {
    // Indexed by the enumerator's number, Gold at 0 to Robocop at 11, so a new type needs its name
    // at the matching place.
    static constexpr std::array<std::string_view, 12> kNames = {"Gold",      "Diamond", "Detector",  "Tazer",
                                                                 "PepperGas", "Heli",    "Tank",      "DogSearch",
                                                                 "TowCar",    "Ram",     "Spike",     "Robocop"};
    const auto index = static_cast<int32_t>(type);
    // Tested while still signed: -1 gives "-1" and 12 gives "12" instead of reading outside the
    // array.
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

bool DailyReward::IsKnownType(RewardType type) {
    const auto value = static_cast<int32_t>(type);
    // Holds only while Gold and Robocop stay the lowest and highest enumerators with no gap
    // between them.
    return value >= static_cast<int32_t>(RewardType::Gold) && value <= static_cast<int32_t>(RewardType::Robocop);
}

std::vector<DailyReward> DailyReward::DefaultTable() {
    auto day = [](RewardType type, int32_t amount) {
        DailyReward reward;
        reward.rewardType = type;
        reward.rewardAmount = amount;
        return reward;
    };
    return {day(RewardType::Gold, 50),  day(RewardType::Heli, 1), day(RewardType::Diamond, 10),
            day(RewardType::PepperGas, 1), day(RewardType::Tazer, 1), day(RewardType::Tank, 1),
            day(RewardType::Robocop, 1)};
}
