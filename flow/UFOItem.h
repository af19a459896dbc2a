#pragma once
// A reward fly-in of the main page: an amount that travels to its counter. For now what the result
// panels set: the amount it carries. The flight itself comes with the main page.
#include <cstdint>

#include "engine/objects/Behaviour.h"

class UFOItem : public engine::Behaviour {
public:
    int32_t RewardAmount() const { return _rewardAmount; }
    void SetRewardAmount(int32_t value) { _rewardAmount = value; }

    int32_t _rewardAmount = 0;
};
