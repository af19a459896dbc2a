#pragma once
// The lucky spinner's designer asset: the reward pool of each tier and one icon per reward type.
// Shipped as content/LuckySpinner/LuckySpinnerData.json.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "liveops/SpinnerReward.h"

class LuckySpinnerData {
public:
    static constexpr const char* kResource = "LuckySpinner/LuckySpinnerData";

    // A new asset's empty slots per tier.
    LuckySpinnerData();

    std::vector<SpinnerRewardRef> lowPool;
    std::vector<SpinnerRewardRef> midPool;
    std::vector<SpinnerRewardRef> highPool;
    std::vector<SpinnerRewardRef> jackpotPool;

    std::string coinIcon, gemIcon, badgeIcon, adSkipTicketIcon, sprayIcon, helicopterIcon, motorcycleIcon, teaserIcon;

    // Empty for a type outside Coin .. Teaser.
    std::string GetIcon(SpinnerRewardType type) const;
    // Null for a tier outside Low .. Jackpot.
    const std::vector<SpinnerRewardRef>* GetPool(SpinnerTier tier) const;

    // The shipped asset; a new (empty) asset when the file is missing or unreadable (logged).
    static LuckySpinnerData Load();
    // The asset in `json`; nullopt (logged) when it is not one.
    static std::optional<LuckySpinnerData> FromJson(const std::string& json);
};
