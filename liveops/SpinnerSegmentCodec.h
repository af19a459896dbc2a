#pragma once
// Packs a spinner reward into one 32-bit int: type in bits 0-3, amount in 4-23, weight in 24-31.
// A tooling helper; the game itself keeps rewards as records.
#include <cstdint>

#include "liveops/SpinnerReward.h"

class SpinnerSegmentCodec {
public:
    SpinnerSegmentCodec() = delete;

    static constexpr int32_t TypeBits = 4;
    static constexpr int32_t AmountBits = 20;
    static constexpr int32_t WeightBits = 8;
    static constexpr int32_t TypeMask = 15;
    static constexpr int32_t AmountMask = 1048575;
    static constexpr int32_t WeightMask = 255;
    static constexpr int32_t AmountShift = 4;
    static constexpr int32_t WeightShift = 24;

    // 0 for no reward; amount and weight clamped to their fields.
    static int32_t Encode(const SpinnerReward* reward);
    // No reward for 0.
    static SpinnerRewardRef Decode(int32_t packed);
    static bool IsValid(int32_t packed) { return packed != 0; }
};
