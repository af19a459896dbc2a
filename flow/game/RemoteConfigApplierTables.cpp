// RemoteConfigApplier: the rows that carry JSON tables. Each table is read whole and
// checked before anything is written, so a table that cannot be used leaves its target as it was.
#include <algorithm>
#include <cctype>
#include <exception>
#include <initializer_list>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/runtime/ZeltaLogger.h"
#include "engine/json/Json.h"
#include "flow/narrator/CaptainSave.h"
#include "flow/game/GameEconomy.h"
#include "flow/game/GameManager.h"
#include "flow/game/RemoteConfigApplier.h"
#include "flow/game/RemoteConfigReader.h"
#include "flow/game/TribuneRewardsRemoteParser.h"
#include "persistence/DataModel.h"
#include "persistence/FenceRewards.h"
#include "persistence/RVMoneyChangeValues.h"
#include "persistence/TribuneUIDataModel.h"
#include "progression/InventoryManager.h"

namespace {

using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;
using ZeltaSDK::TribuneUIDataModel;
using IntRows = std::vector<std::vector<int32_t>>;

// Rows and milestones of the fence-push tables: the fence push picks its row modulo 14 and reads
// five distances, the last being the end distance it divides by.
constexpr size_t kFenceLevels = 14;
constexpr size_t kFenceMilestones = 5;
// The HUD shows twice a distance as metres.
constexpr int32_t kFenceDistanceMax = std::numeric_limits<int32_t>::max() / 2;
// Islands and areas of the island map.
constexpr size_t kIslands = 6;
constexpr size_t kIslandAreas = 5;
// An island's price is the sum of its areas' prices.
constexpr int32_t kIslandAreaPriceMax = std::numeric_limits<int32_t>::max() / static_cast<int32_t>(kIslandAreas);

constexpr const char* kCaptainKeys[] = {"roadMap", "crimeboard", "islandFirstBuildOpened", "island", "islandState", "levels"};

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The key's JSON read into T: nothing (reported) when the key is missing, its text empty or JSON
// null, or not of T's form.
template <class T>
std::optional<T> ReadJson(const RemoteConfigReader& remote, const char* key) {
    const auto text = remote.Text(key);
    if (!text) return std::nullopt;
    if (IsBlank(*text)) {
        RemoteConfigReader::Unusable(key, "empty");
        return std::nullopt;
    }
    try {
        auto value = engine::Json::FromJson<T>(*text);
        if (!value) RemoteConfigReader::Unusable(key, "null");
        return value;
    } catch (const std::exception& e) {
        RemoteConfigReader::Unusable(key, e.what());
        return std::nullopt;
    }
}

bool AllAtLeast(const std::vector<int32_t>& values, int32_t min) {
    return std::all_of(values.begin(), values.end(), [min](int32_t v) { return v >= min; });
}

bool AllWithin(const std::vector<int32_t>& values, int32_t min, int32_t max) {
    return std::all_of(values.begin(), values.end(), [min, max](int32_t v) { return v >= min && v <= max; });
}

// The first of the keys that the JSON object in the text lacks. A record read from an object
// without a key takes the record's built-in default there, which would overwrite what is stored.
std::optional<std::string> AbsentKey(const std::string& text, std::initializer_list<const char*> keys) {
    const engine::Json::Value object = engine::Json::Value::parse(text, nullptr, false);
    for (const char* key : keys)
        if (!object.is_object() || !object.contains(key)) return std::string(key);
    return std::nullopt;
}

ZeltaSDK::Array2D<int32_t> ToArray2D(IntRows rows) {
    auto out = std::make_shared<std::vector<ZeltaSDK::Array<int32_t>>>();
    out->reserve(rows.size());
    for (auto& row : rows) out->push_back(ZeltaSDK::MakeArray(std::move(row)));
    return out;
}

}  // namespace

void RemoteConfigApplier::ApplyVideoButtonStates(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "lockvidBtn_enabled";
    const auto text = remote.Text(kKey);
    if (!text) return;
    // Empty or null: no tool is locked by level.
    if (IsBlank(*text)) {
        game_._videoButtonStates.clear();
        return;
    }
    std::optional<std::vector<VideoButtonState>> states;
    try {
        states = engine::Json::FromJson<std::vector<VideoButtonState>>(*text);
    } catch (const std::exception& e) {
        RemoteConfigReader::Unusable(kKey, e.what());
        return;
    }
    if (!states) {
        game_._videoButtonStates.clear();
        return;
    }
    // The locked button shows leveltoActive + 1.
    for (const VideoButtonState& state : *states) {
        if (state.leveltoActive < 0 || state.leveltoActive == std::numeric_limits<int32_t>::max()) {
            RemoteConfigReader::Unusable(kKey, "a leveltoActive outside 0..2147483646");
            return;
        }
    }
    game_._videoButtonStates = std::move(*states);
}

void RemoteConfigApplier::ApplyButtonGoldAmounts(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "button_gold_amount";
    auto prices = ReadJson<std::vector<RVMoneyChangeValues>>(remote, kKey);
    if (!prices) return;
    // Paying a negative price would add gold.
    for (const RVMoneyChangeValues& price : *prices) {
        if (price.amount < 0) {
            RemoteConfigReader::Unusable(kKey, "a negative price");
            return;
        }
    }
    DataModel::RvButtonChangeVals().rvMoneyChangeValues = ZeltaSDK::MakeArray(std::move(*prices));
}

std::optional<GameEconomy> RemoteConfigApplier::ApplyGameEconomy(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "game_economy";
    auto economy = ReadJson<GameEconomy>(remote, kKey);
    if (!economy) return std::nullopt;
    if (const auto absent = AbsentKey(*remote.Text(kKey), {"successGoldReward", "successDiamondReward", "successXPReward",
                                                          "rankXPTargets"})) {
        RemoteConfigReader::Unusable(kKey, fmt::format("it has no \"{}\"", *absent));
        return std::nullopt;
    }
    if (economy->successGoldReward < 0 || economy->successDiamondReward < 0 || economy->successXPReward < 0) {
        RemoteConfigReader::Unusable(kKey, "a negative reward");
        return std::nullopt;
    }
    const auto& targets = economy->rankXPTargets;
    if (targets.size() != GameEconomy::kRankCount || !AllAtLeast(targets, 0) ||
        !std::is_sorted(targets.begin(), targets.end())) {
        RemoteConfigReader::Unusable(kKey, "rankXPTargets is not 13 non-decreasing values from 0 up");
        return std::nullopt;
    }
    DataModel::SuccessGoldReward().SetValue(economy->successGoldReward);
    DataModel::SuccessDiamondReward().SetValue(economy->successDiamondReward);
    DataModel::SuccessXPReward().SetValue(economy->successXPReward);
    return economy;
}

void RemoteConfigApplier::ApplyRankTargets(const GameEconomy& economy) {
    DataModel::RankXPs().SetValue(ZeltaSDK::MakeArray(economy.rankXPTargets));
    game_.SetRankXPs();
    if (auto* inventory = InventoryManager::instance()) inventory->SetSkinPrices();
}

void RemoteConfigApplier::ApplyDailyRewards(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "daily_reward";
    auto rewards = ReadJson<std::vector<DailyReward>>(remote, kKey);
    if (!rewards) return;
    // The calendar plays a table of any length, but needs at least one day.
    if (rewards->empty()) {
        RemoteConfigReader::Unusable(kKey, "no day");
        return;
    }
    for (const DailyReward& reward : *rewards) {
        if (!DailyReward::IsKnownType(reward.rewardType) || reward.rewardAmount < 1) {
            RemoteConfigReader::Unusable(kKey, "a day of an unknown kind or an amount below 1");
            return;
        }
    }
    game_.dailyRewards = std::move(*rewards);
}

void RemoteConfigApplier::ApplyCaptainShowplace(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "captain_showplace";
    const auto save = ReadJson<CaptainSave>(remote, kKey);
    if (!save) return;
    // An object with none of the keys is no table: read as the record's defaults it would mark
    // every narrator line shown for good.
    const std::string text = *remote.Text(kKey);
    const bool none = std::all_of(std::begin(kCaptainKeys), std::end(kCaptainKeys),
                                  [&](const char* key) { return AbsentKey(text, {key}).has_value(); });
    if (none) {
        RemoteConfigReader::Unusable(kKey, "an object without any of its keys");
        return;
    }
    // A flag only ever becomes true: a line marked shown stays shown.
    auto mark = [](ZeltaSDK::ZeltaBool& shown, bool mayShow) { shown.SetValue(shown.Value() || !mayShow); };
    mark(DataModel::IsCaptainShowedRoadMap(), save->roadMap);
    mark(DataModel::IsCaptainShowedCrimeboard(), save->crimeboard);
    mark(DataModel::IsCaptainIslandFirstBuildOpened(), save->islandFirstBuildOpened);
    mark(DataModel::IsCaptainShowedIsland(), save->island);
    mark(DataModel::IsCaptainShowedIslandState(), save->islandState);

    auto& levels = DataModel::IsCaptainShowedLevels();
    if (!levels.Value()) return;
    auto updated = std::make_shared<std::vector<bool>>(*levels.Value());
    const size_t count = std::min(updated->size(), save->levels.size());
    for (size_t i = 0; i < count; ++i) (*updated)[i] = (*updated)[i] || !save->levels[i];
    levels.SetValue(updated);
}

void RemoteConfigApplier::ApplyTribuneRewards(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "tribune_rewards";
    const auto text = remote.Text(kKey);
    if (!text) return;
    if (IsBlank(*text)) {
        RemoteConfigReader::Unusable(kKey, "empty");
        return;
    }
    struct Member {
        const char* name;
        ZeltaSDK::ZeltaIntArray& target;
    };
    const Member members[] = {{"coin", TribuneUIDataModel::TribuneCoinRewards()},
                              {"diamond", TribuneUIDataModel::TribuneDiamondRewards()},
                              {"badge", TribuneUIDataModel::TribuneBadgeRewards()},
                              {"xp", TribuneUIDataModel::TribuneXPRewards()}};
    try {
        const engine::Json::Value object = engine::Json::Parse(*text);
        if (!object.is_object()) throw engine::FormatError("the value is not a JSON object");
        for (const Member& member : members) {
            const auto it = object.find(member.name);
            const engine::Json::Value* token = it == object.end() ? nullptr : &*it;
            const auto values = TribuneRewardsRemoteParser::ExtractIntArray(token);
            if (!values) {
                if (token && engine::Json::KindOf(*token) == engine::JsonTokenKind::Other)
                    RemoteConfigReader::Unusable(kKey, fmt::format("\"{}\" is neither a number nor an array", member.name),
                                                 "its rewards are kept");
                continue;
            }
            if (values->empty()) continue;
            if (!AllAtLeast(*values, 0)) {
                RemoteConfigReader::Unusable(kKey, fmt::format("a negative \"{}\" reward", member.name), "its rewards are kept");
                continue;
            }
            // Stored at least as long as the current list, padded with the last reward: a shorter list
            // would be filled up from the built-in tail when the save is read again, while the
            // mission reading (past the last, the last) gives the same rewards either way.
            std::vector<int32_t> stored = *values;
            const auto& current = member.target.Value();
            if (current && stored.size() < current->size()) stored.resize(current->size(), stored.back());
            member.target.SetValue(ZeltaSDK::MakeArray(std::move(stored)));
        }
    } catch (const std::exception& e) {
        ZeltaLogger::LogError(std::string("[GameManager] tribune_rewards JSON parse failed: ") + e.what() +
                              ". Default değerler kullanılıyor.");
    }
}

void RemoteConfigApplier::ApplyFenceLevelDatas(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "fence_level_datas";
    auto rows = ReadJson<IntRows>(remote, kKey);
    if (!rows) return;
    const bool shaped = rows->size() == kFenceLevels && std::all_of(rows->begin(), rows->end(), [](const auto& row) {
                            return row.size() == kFenceMilestones && AllWithin(row, 1, kFenceDistanceMax);
                        });
    if (!shaped) {
        RemoteConfigReader::Unusable(kKey, fmt::format("not 14 rows of 5 distances from 1 to {}", kFenceDistanceMax));
        return;
    }
    DataModel::FenceLevelDatas().SetValue(ToArray2D(std::move(*rows)));
}

void RemoteConfigApplier::ApplyFenceLevelRewards(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "fence_level_rewards";
    const auto text = remote.Text(kKey);
    if (!text) return;
    if (IsBlank(*text)) {
        RemoteConfigReader::Unusable(kKey, "empty");
        return;
    }
    std::optional<std::vector<std::vector<FenceRewardData>>> levels;
    try {
        levels = engine::Json::FromJson<std::vector<std::vector<FenceRewardData>>>(*text);
    } catch (const std::exception& e) {
        ZeltaLogger::LogError(std::string("JSON Parse Hatası: ") + e.what());
        return;
    }
    if (!levels || levels->empty()) {
        RemoteConfigReader::Unusable(kKey, "empty");
        return;
    }
    for (const auto& level : *levels) {
        const bool usable = level.size() == kFenceMilestones && std::all_of(level.begin(), level.end(), [](const auto& r) {
                                const auto type = static_cast<int32_t>(r.rewardType);
                                return type >= static_cast<int32_t>(FenceRewardType::Dia) &&
                                       type <= static_cast<int32_t>(FenceRewardType::Badge) && r.amount >= 0;
                            });
        if (!usable) {
            RemoteConfigReader::Unusable(kKey, "a level without exactly 5 rewards of a known kind and an amount from 0 up");
            return;
        }
    }
    std::vector<FenceRewards> list;
    list.reserve(levels->size());
    for (auto& level : *levels) list.emplace_back(ZeltaSDK::MakeArray(std::move(level)));
    DataModel::FenceRewardsList() = std::move(list);
}

void RemoteConfigApplier::ApplyIslandBuildingDatas(const RemoteConfigReader& remote) {
    constexpr const char* kKey = "island_building_datas";
    auto rows = ReadJson<IntRows>(remote, kKey);
    if (!rows) return;
    // Every island's areas need a price; extra rows or areas are never read.
    const bool shaped = rows->size() >= kIslands && std::all_of(rows->begin(), rows->end(), [](const auto& row) {
                            return row.size() >= kIslandAreas && AllWithin(row, 1, kIslandAreaPriceMax);
                        });
    if (!shaped) {
        RemoteConfigReader::Unusable(kKey, fmt::format("not 6 rows of 5 prices from 1 to {}", kIslandAreaPriceMax));
        return;
    }
    DataModel::IslandAreaPrices().SetValue(ToArray2D(std::move(*rows)));
}
