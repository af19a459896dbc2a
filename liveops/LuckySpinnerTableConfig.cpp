/*
 * Decides which rewards and pick counts the wheel is built from. Resolve reads the remote JSON
 * text and tries the sources in order: a valid remote table as it stands, then the remote merged
 * with the designer asset, then the asset alone. TryFromJson drops unusable rewards but accepts an
 * incomplete table; IsValid is the gate that sends such a table to the merge. Tables built from
 * the asset, or merged, hold the same shared reward objects as their source, so a change to a
 * reward shows in both.
 */
#include "liveops/LuckySpinnerTableConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "liveops/LuckySpinnerData.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"

namespace {

bool Blank(const std::string& text) {
    // True for an empty string too. The parameter is an unsigned char because isspace is undefined
    // for negative values, which a plain char may hold.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

const std::vector<int32_t>& LuckySpinnerTableConfig::DefaultPicks() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<int32_t> picks = {4, 2, 1, 1};
    return picks;
}

int64_t LuckySpinnerTableConfig::TotalSegmentCount() const {
    // Picks may not have been checked against the cap yet, and two of two billion each would
    // already overflow 32 bits. Picks of {4, -3, 1, 1} count as 6.
    int64_t total = 0;
    for (int32_t picks : PicksPerTier)
        if (picks >= 0) total += picks;
    return total;
}

int32_t LuckySpinnerTableConfig::GetPicks(SpinnerTier tier) const {
    // A negative tier becomes a huge unsigned index and fails the size test like one that is too
    // large.
    const auto index = static_cast<size_t>(tier);
    return index < PicksPerTier.size() ? PicksPerTier[index] : 0;
}

const std::vector<SpinnerRewardRef>* LuckySpinnerTableConfig::GetPool(SpinnerTier tier) const {
    const auto index = static_cast<size_t>(tier);
    // Points into Pools, so it is valid only until the table is destroyed or Pools is resized.
    return index < Pools.size() ? &Pools[index] : nullptr;
}

bool LuckySpinnerTableConfig::IsValid() const {
    // The sizes come first, because the loop indexes both lists up to kSpinnerTierCount.
    if (Pools.size() != kSpinnerTierCount || PicksPerTier.size() != kSpinnerTierCount) return false;
    for (size_t i = 0; i < kSpinnerTierCount; ++i) {
        if (PicksPerTier[i] > kMaxPicksPerTier) return false;
        // A tier without picks may have an empty pool, since nothing is drawn from it.
        if (PicksPerTier[i] >= 1 && Pools[i].empty()) return false;
    }
    // Rejects a table in which no tier has any picks.
    return TotalSegmentCount() > 0;
}

std::shared_ptr<LuckySpinnerTableConfig> LuckySpinnerTableConfig::FromDataAsset(const LuckySpinnerData* data) {
    if (!data) return nullptr;
    auto table = std::make_shared<LuckySpinnerTableConfig>();
    // The dereference relies on GetPool knowing each tier number below kSpinnerTierCount; it
    // returns null for others.
    for (int32_t tier = 0; tier < kSpinnerTierCount; ++tier) table->Pools.push_back(*data->GetPool(static_cast<SpinnerTier>(tier)));
    table->PicksPerTier = DefaultPicks();
    return table;
}

std::shared_ptr<LuckySpinnerTableConfig> LuckySpinnerTableConfig::TryFromJson(const std::string& json) {
    std::optional<TableDto> dto;
    try {
        dto = engine::Json::FromJson<TableDto>(json);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[LuckySpinner] Failed to parse remote table JSON: ") + e.what());
        return nullptr;
    }
    if (!dto) return nullptr;
    auto table = std::make_shared<LuckySpinnerTableConfig>();
    // Sized in advance, so a tier that is missing or null in the JSON keeps its place with an
    // empty pool and 0 picks. Tiers beyond the count are ignored.
    table->Pools.resize(kSpinnerTierCount);
    table->PicksPerTier.assign(kSpinnerTierCount, 0);
    // A segment that pays nothing, can never be drawn, or grants no known thing is no reward: it is
    // left out, and a tier left without any takes the asset's pool in the merge.
    int32_t leftOut = 0;
    for (size_t i = 0; i < kSpinnerTierCount; ++i) {
        if (i >= dto->tiers.size() || !dto->tiers[i]) continue;
        const TierDto& tier = *dto->tiers[i];
        // Negative picks become 0, which the merge treats as absent. The upper cap is not applied
        // here; IsValid and the merge check it.
        table->PicksPerTier[i] = std::max(0, tier.picksPerDay);
        for (const RewardDto& item : tier.rewards) {
            // The type is tested as a number before it is cast to the enum below.
            if (item.amount < 1 || item.weight < 1 || item.type < static_cast<int32_t>(SpinnerRewardType::Coin) ||
                item.type > static_cast<int32_t>(SpinnerRewardType::Teaser)) {
                ++leftOut;
                continue;
            }
            auto reward = std::make_shared<SpinnerReward>();
            reward->type = static_cast<SpinnerRewardType>(item.type);
            reward->amount = item.amount;
            reward->weight = item.weight;
            reward->coinValue = item.coinValue;
            // The position in the list sets the tier; the remote format has no tier field on a
            // reward.
            reward->tier = static_cast<SpinnerTier>(i);
            table->Pools[i].push_back(std::move(reward));
        }
    }
    if (leftOut > 0)
        engine::Debug::LogWarning(fmt::format("[LuckySpinner] Left out {} remote reward(s) with an amount or weight below 1 "
                                              "or an unknown type.",
                                              leftOut));
    return table;
}

// Pool and picks are chosen separately for each tier, so one may come from the remote and the
// other from the asset: remote picks of 3 with an empty pool give 3 picks from the asset's pool.
// Without a fallback, the gaps stay empty and 0.
std::shared_ptr<LuckySpinnerTableConfig> LuckySpinnerTableConfig::MergeWithFallback(const LuckySpinnerTableConfig& remote,
                                                                                    const LuckySpinnerTableConfig* fallback) {
    auto merged = std::make_shared<LuckySpinnerTableConfig>();
    merged->Pools.resize(kSpinnerTierCount);
    merged->PicksPerTier.assign(kSpinnerTierCount, 0);
    for (int32_t i = 0; i < kSpinnerTierCount; ++i) {
        const auto tier = static_cast<SpinnerTier>(i);
        const auto* remotePool = remote.GetPool(tier);
        if (remotePool && !remotePool->empty()) merged->Pools[i] = *remotePool;
        else if (const auto* pool = fallback ? fallback->GetPool(tier) : nullptr) merged->Pools[i] = *pool;
        // Remote picks above the cap are unusable like absent ones: the tier keeps the asset's.
        const int32_t picks = remote.GetPicks(tier);
        // Remote picks of 64 are kept, while 65 or 0 give the fallback's number. A remote 0
        // therefore cannot switch a tier off in a merged table.
        merged->PicksPerTier[i] = picks > 0 && picks <= kMaxPicksPerTier ? picks : (fallback ? fallback->GetPicks(tier) : 0);
    }
    return merged;
}

std::shared_ptr<LuckySpinnerTableConfig> LuckySpinnerTableConfig::Resolve(const LuckySpinnerData* fallbackData) {
    std::shared_ptr<LuckySpinnerTableConfig> fallback = FromDataAsset(fallbackData);
    const std::string& json = LuckySpinnerRemoteOverrides::TableJson;
    // A blank text means no remote table was sent, so the asset is used without a warning.
    if (Blank(json)) return fallback;
    std::shared_ptr<LuckySpinnerTableConfig> remote = TryFromJson(json);
    if (!remote) {
        engine::Debug::LogWarning("[LuckySpinner] Parsing the remote table JSON failed; using the editor asset's defaults.");
        return fallback;
    }
    // A valid remote table is used whole: a tier with 0 picks stays off here, unlike in the merge.
    if (remote->IsValid()) return remote;
    if (fallback) {
        auto merged = MergeWithFallback(*remote, fallback.get());
        // The merge can still fail the check, for instance when a tier has picks but both sources
        // have an empty pool for it.
        if (merged->IsValid()) {
            engine::Debug::Log("[LuckySpinner] The remote table was partial; merged it with the editor asset.");
            return merged;
        }
    }
    engine::Debug::LogWarning("[LuckySpinner] The remote table is invalid even after the merge; using the editor asset only.");
    // Null when there was no asset, so callers must test the result.
    return fallback;
}

std::string LuckySpinnerTableConfig::ExportToJson(const LuckySpinnerData* data, const std::vector<int32_t>* picksPerTier) {
    if (!data) return "{}";
    const std::vector<int32_t>& picks = picksPerTier ? *picksPerTier : DefaultPicks();
    TableDto dto;
    for (int32_t i = 0; i < kSpinnerTierCount; ++i) {
        TierDto tier;
        // A list shorter than the tiers gives 0 picks for the rest: {4, 2} exports as 4, 2, 0, 0.
        tier.picksPerDay = static_cast<size_t>(i) < picks.size() ? picks[i] : 0;
        for (const SpinnerRewardRef& reward : *data->GetPool(static_cast<SpinnerTier>(i))) {
            if (!reward) continue;
            // Amounts and weights are written unchecked, so an entry below 1 appears in the export
            // and is left out when TryFromJson reads it back.
            tier.rewards.push_back({static_cast<int32_t>(reward->type), reward->amount, reward->weight, reward->coinValue});
        }
        dto.tiers.emplace_back(std::move(tier));
    }
    return engine::Json::ToJson(dto, true);
}
