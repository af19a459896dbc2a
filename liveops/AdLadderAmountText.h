#pragma once
// The short form of an ad-ladder amount: "999", "1.5K", "2.5M" (one decimal of the single-precision
// quotient, en-US).
#include <cstdint>
#include <string>

class AdLadderAmountText {
public:
    AdLadderAmountText() = delete;
    static std::string Format(int32_t n);
};
