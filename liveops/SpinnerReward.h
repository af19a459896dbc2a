#pragma once
// One reward of a spinner pool. A wheel holds shared references to its pool's rewards, so a rolled
// segment and its pool entry are the same object.
#include <cstdint>
#include <memory>

#include "liveops/SpinnerRewardType.h"
#include "liveops/SpinnerTier.h"

struct SpinnerReward {
    SpinnerRewardType type = SpinnerRewardType::Coin;
    int32_t amount = 0;    // 0 or less grants and shows nothing
    int32_t weight = 0;    // relative chance; a negative weight counts as 0
    int32_t coinValue = 0; // carried and exported, read by nothing
    SpinnerTier tier = SpinnerTier::Low;

    template <class F>
    static void JsonFields(F& field) {
        field("type", &SpinnerReward::type);
        field("amount", &SpinnerReward::amount);
        field("weight", &SpinnerReward::weight);
        field("coinValue", &SpinnerReward::coinValue);
    }
};

using SpinnerRewardRef = std::shared_ptr<SpinnerReward>;
