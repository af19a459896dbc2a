/*
 * Turns the designer's JSON into per-tier reward pools and icon names, and answers lookups by tier
 * or reward type. Load fetches the text and passes it to FromJson, which parses into a plain
 * record first and fills a LuckySpinnerData only once that has succeeded, so a failed parse leaves
 * nothing half-filled. Load replaces a failure with a default-constructed object, so its caller
 * gets no failure signal beyond the log. Callers that must tell the two apart use FromJson.
 */
#include "liveops/LuckySpinnerData.h"

#include <exception>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

// The file's shape: the pools as plain records, the icons as sprite names.
struct DataDto {
    std::vector<SpinnerReward> lowPool, midPool, highPool, jackpotPool;
    std::string coinIcon, gemIcon, badgeIcon, adSkipTicketIcon, sprayIcon, helicopterIcon, motorcycleIcon, teaserIcon;

    template <class F>
    static void JsonFields(F& field) {
        field("lowPool", &DataDto::lowPool);
        field("midPool", &DataDto::midPool);
        field("highPool", &DataDto::highPool);
        field("jackpotPool", &DataDto::jackpotPool);
        field("coinIcon", &DataDto::coinIcon);
        field("gemIcon", &DataDto::gemIcon);
        field("badgeIcon", &DataDto::badgeIcon);
        field("adSkipTicketIcon", &DataDto::adSkipTicketIcon);
        field("sprayIcon", &DataDto::sprayIcon);
        field("helicopterIcon", &DataDto::helicopterIcon);
        field("motorcycleIcon", &DataDto::motorcycleIcon);
        field("teaserIcon", &DataDto::teaserIcon);
    }
};

// The tier is taken from the pool a reward is listed in, so a tier already set on the parsed
// record is overwritten.
std::vector<SpinnerRewardRef> Pool(const std::vector<SpinnerReward>& rewards, SpinnerTier tier) {
    std::vector<SpinnerRewardRef> pool;
    // Taken by value: the copy gets the tier stamp while the parsed list stays untouched.
    for (SpinnerReward reward : rewards) {
        reward.tier = tier;
        pool.push_back(std::make_shared<SpinnerReward>(reward));
    }
    return pool;
}

// A separate reward object per slot, so that changing one slot does not change its neighbours.
std::vector<SpinnerRewardRef> EmptySlots(size_t count) {
    std::vector<SpinnerRewardRef> pool;
    for (size_t i = 0; i < count; ++i) pool.push_back(std::make_shared<SpinnerReward>());
    return pool;
}

}  // namespace

// 8 + 10 + 4 + 2 gives 24 default rewards. FromJson overwrites all four pools, so these counts
// last only in an object that was not read from JSON.
LuckySpinnerData::LuckySpinnerData()
    : lowPool(EmptySlots(8)), midPool(EmptySlots(10)), highPool(EmptySlots(4)), jackpotPool(EmptySlots(2)) {}

// There is no default case, so a compiler can warn when a new reward type is not handled; a value
// cast from an out-of-range number falls through to the last return.
std::string LuckySpinnerData::GetIcon(SpinnerRewardType type) const {
    switch (type) {
        case SpinnerRewardType::Coin: return coinIcon;
        case SpinnerRewardType::Gem: return gemIcon;
        case SpinnerRewardType::Badge: return badgeIcon;
        case SpinnerRewardType::AdSkipTicket: return adSkipTicketIcon;
        case SpinnerRewardType::Spray: return sprayIcon;
        case SpinnerRewardType::Helicopter: return helicopterIcon;
        case SpinnerRewardType::Motorcycle: return motorcycleIcon;
        case SpinnerRewardType::Teaser: return teaserIcon;
    }
    return {};
}

// The pointer leads into this object: it must not outlive it, and it sees later changes to the
// pool.
const std::vector<SpinnerRewardRef>* LuckySpinnerData::GetPool(SpinnerTier tier) const {
    switch (tier) {
        case SpinnerTier::Low: return &lowPool;
        case SpinnerTier::Mid: return &midPool;
        case SpinnerTier::High: return &highPool;
        case SpinnerTier::Jackpot: return &jackpotPool;
    }
    return nullptr;
}

std::optional<LuckySpinnerData> LuckySpinnerData::FromJson(const std::string& json) {
    std::optional<DataDto> dto;
    try {
        dto = engine::Json::FromJson<DataDto>(json);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[LuckySpinner] The spinner asset is unreadable: ") + e.what());
        return std::nullopt;
    }
    // The result can also be empty without an exception, and the code below dereferences it.
    if (!dto) return std::nullopt;
    LuckySpinnerData data;
    data.lowPool = Pool(dto->lowPool, SpinnerTier::Low);
    data.midPool = Pool(dto->midPool, SpinnerTier::Mid);
    data.highPool = Pool(dto->highPool, SpinnerTier::High);
    data.jackpotPool = Pool(dto->jackpotPool, SpinnerTier::Jackpot);
    data.coinIcon = dto->coinIcon;
    data.gemIcon = dto->gemIcon;
    data.badgeIcon = dto->badgeIcon;
    data.adSkipTicketIcon = dto->adSkipTicketIcon;
    data.sprayIcon = dto->sprayIcon;
    data.helicopterIcon = dto->helicopterIcon;
    data.motorcycleIcon = dto->motorcycleIcon;
    data.teaserIcon = dto->teaserIcon;
    return data;
}

LuckySpinnerData LuckySpinnerData::Load() {
    const auto asset = engine::Resources::Load(kResource);
    if (!asset) {
        engine::Debug::LogError(std::string("[LuckySpinner] ") + kResource + " is missing; the spinner has empty pools.");
        return LuckySpinnerData{};
    }
    // The argument of value_or is built before the call, so the default object is constructed even
    // when parsing succeeds.
    return FromJson(asset->text).value_or(LuckySpinnerData{});
}
