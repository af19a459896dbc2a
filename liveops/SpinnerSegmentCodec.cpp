/*
 * Converts a spinner reward to one int and back by masking and shifting. Only type, amount and
 * weight make the trip, so a decoded reward has the default coinValue and tier.
 */
#include "liveops/SpinnerSegmentCodec.h"

#include <algorithm>

int32_t SpinnerSegmentCodec::Encode(const SpinnerReward* reward) {
    if (!reward) return 0;
    const auto type = static_cast<uint32_t>(static_cast<int32_t>(reward->type) & TypeMask);
    const auto amount = static_cast<uint32_t>(std::clamp(reward->amount, 0, AmountMask));
    // Type 1, amount 5 and weight 10 pack to 1 | 80 | 167772160 = 167772241.
    const auto weight = static_cast<uint32_t>(std::clamp(reward->weight, 0, WeightMask));
    // Built unsigned: a weight above 127 sets the sign bit without a signed overflow.
    return static_cast<int32_t>(type | (amount << AmountShift) | (weight << WeightShift));
}

SpinnerRewardRef SpinnerSegmentCodec::Decode(int32_t packed) {
    // Zero is reserved for no reward, so Coin with amount 0 and weight 0 also reads back as null.
    if (packed == 0) return nullptr;
    const auto bits = static_cast<uint32_t>(packed);
    auto reward = std::make_shared<SpinnerReward>();
    reward->type = static_cast<SpinnerRewardType>(bits & TypeMask);
    reward->amount = static_cast<int32_t>((bits >> AmountShift) & AmountMask);
    reward->weight = static_cast<int32_t>((bits >> WeightShift) & WeightMask);
    return reward;
}
