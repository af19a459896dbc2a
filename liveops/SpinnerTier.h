#pragma once
// The four reward pools of the lucky spinner, in the order their segments sit on the wheel.
#include <cstdint>
#include <string>

enum class SpinnerTier : int32_t {
    Low = 0,
    Mid = 1,
    High = 2,
    Jackpot = 3,
};

inline constexpr int32_t kSpinnerTierCount = 4;

// "Low" .. "Jackpot"; the number for anything else.
inline std::string SpinnerTierName(SpinnerTier tier) {
    switch (tier) {
        case SpinnerTier::Low: return "Low";
        case SpinnerTier::Mid: return "Mid";
        case SpinnerTier::High: return "High";
        case SpinnerTier::Jackpot: return "Jackpot";
    }
    return std::to_string(static_cast<int32_t>(tier));
}
