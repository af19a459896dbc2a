/*
 * Turns a reward's item name into an index in the player's game-item stock and adds the granted
 * amount there. Grant resolves the name through TypeOf, then checks the amount and the index, and
 * only then writes the stock. A check that fails is logged and leaves the stock as it was.
 */
#include "liveops/AdLadderGameItems.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "persistence/DataModel.h"

std::optional<GameItemType> AdLadderGameItems::TypeOf(std::string_view itemId) {
    struct Name {
        std::string_view name;
        GameItemType type;
    };
    static constexpr Name kNames[] = {{"spray", GameItemType::Pepper},
                                      {"helicopter", GameItemType::Heli},
                                      {"motorcycle", GameItemType::Moto},
                                      {"teaser", GameItemType::Tazer}};
    std::string lower(itemId);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const Name& n : kNames)
        if (n.name == lower) return n.type;
    return std::nullopt;
}

void AdLadderGameItems::Grant(std::string_view itemId, int32_t amount) {
    const std::optional<GameItemType> type = TypeOf(itemId);
    if (!type || amount <= 0) {
        engine::Debug::LogWarning(fmt::format("[AdLadder] No game item \"{}\" x{} to grant; nothing is added.", itemId, amount));
        return;
    }
    auto& owned = ZeltaSDK::DataModel::OwnedGameItems();
    const auto index = static_cast<size_t>(*type);
    const auto& stock = owned.Value();
    if (!stock || index >= stock->size()) {
        engine::Debug::LogError(fmt::format("[AdLadder] The game-item stock has no place {}; \"{}\" is not added.", index, itemId));
        return;
    }
    // Added in 64 bits and capped, so a stock of 2147483647 plus 5 stays at 2147483647 instead of
    // overflowing.
    const int64_t sum = static_cast<int64_t>((*stock)[index]) + amount;
    owned.SetItem(static_cast<int32_t>(index),
                  static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}
