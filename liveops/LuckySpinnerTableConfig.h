#pragma once
// The lucky spinner's resolved table: a pool and a pick count per tier. Read from the remote
// "lucky_spinner_table" JSON, from the designer asset, or from both merged tier by tier.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/SpinnerReward.h"

class LuckySpinnerData;

class LuckySpinnerTableConfig {
public:
    // A tier above this many picks makes the table invalid: a remote number must not size the wheel.
    static constexpr int32_t kMaxPicksPerTier = 64;
    // The asset's picks: a wheel of 8, segments 0-3 Low, 4-5 Mid, 6 High, 7 Jackpot.
    static const std::vector<int32_t>& DefaultPicks();

    // The remote format.
    struct RewardDto {
        int32_t type = 0;
        int32_t amount = 0;
        int32_t weight = 0;
        int32_t coinValue = 0;
        template <class F>
        static void JsonFields(F& field) {
            field("type", &RewardDto::type);
            field("amount", &RewardDto::amount);
            field("weight", &RewardDto::weight);
            field("coinValue", &RewardDto::coinValue);
        }
    };
    struct TierDto {
        int32_t picksPerDay = 0;
        std::vector<RewardDto> rewards;
        template <class F>
        static void JsonFields(F& field) {
            field("picksPerDay", &TierDto::picksPerDay);
            field("rewards", &TierDto::rewards);
        }
    };
    struct TableDto {
        std::vector<std::optional<TierDto>> tiers;
        template <class F>
        static void JsonFields(F& field) {
            field("tiers", &TableDto::tiers);
        }
    };

    std::vector<std::vector<SpinnerRewardRef>> Pools;  // one per tier, in tier order
    std::vector<int32_t> PicksPerTier;

    // Four pools, four picks, every tier with picks has a pool, each tier at most kMaxPicksPerTier
    // picks, and at least one segment.
    bool IsValid() const;
    // The sum of the non-negative picks, summed wide (0 without picks).
    int64_t TotalSegmentCount() const;
    int32_t GetPicks(SpinnerTier tier) const;
    // Null outside the pools held.
    const std::vector<SpinnerRewardRef>* GetPool(SpinnerTier tier) const;

    static std::shared_ptr<LuckySpinnerTableConfig> Resolve(const LuckySpinnerData* fallback);
    static std::shared_ptr<LuckySpinnerTableConfig> FromDataAsset(const LuckySpinnerData* data);
    static std::shared_ptr<LuckySpinnerTableConfig> TryFromJson(const std::string& json);
    static std::shared_ptr<LuckySpinnerTableConfig> MergeWithFallback(const LuckySpinnerTableConfig& remote,
                                                                      const LuckySpinnerTableConfig* fallback);
    // The asset in the remote format, pretty-printed; "{}" without an asset. Tooling only.
    static std::string ExportToJson(const LuckySpinnerData* data, const std::vector<int32_t>* picksPerTier = nullptr);
};
