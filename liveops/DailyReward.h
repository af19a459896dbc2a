#pragma once
// One day of the login calendar: what it grants and how much. The reward types also name the
// in-level tools whose daily free use the calendar can grant (Detector to Spike).
#include <cstdint>
#include <string>
#include <vector>

class DailyReward {
public:
    enum class RewardType : int32_t {
        Gold = 0,
        Diamond = 1,
        Detector = 2,
        Tazer = 3,
        PepperGas = 4,
        Heli = 5,
        Tank = 6,
        DogSearch = 7,
        TowCar = 8,
        Ram = 9,
        Spike = 10,
        Robocop = 11,
    };

    RewardType rewardType = RewardType::Gold;
    int32_t rewardAmount = 0;

    // The enumerator's name ("Robocop"); the decimal value for a number outside the enumeration.
    static std::string RewardTypeName(RewardType type);
    // One of the enumerators (a remote table may carry any number).
    static bool IsKnownType(RewardType type);
    // The login calendar's built-in table: Gold 50, Heli 1, Diamond 10, PepperGas 1, Tazer 1, Tank 1,
    // Robocop 1.
    static std::vector<DailyReward> DefaultTable();

    template <class F>
    static void JsonFields(F& field) {
        field("rewardType", &DailyReward::rewardType);
        field("rewardAmount", &DailyReward::rewardAmount);
    }
};
