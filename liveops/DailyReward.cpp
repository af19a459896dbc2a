#include "liveops/DailyReward.h"

#include <array>
#include <string>

std::string DailyReward::RewardTypeName(RewardType type) {
    static constexpr std::array<std::string_view, 12> kNames = {"Gold",      "Diamond", "Detector",  "Tazer",
                                                                 "PepperGas", "Heli",    "Tank",      "DogSearch",
                                                                 "TowCar",    "Ram",     "Spike",     "Robocop"};
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}
