/*
 * Turns a button value into its price key by using it as an index into a fixed list of names.
 */
#include "flow/currency/LevelRVButtonGoldChangeValue.h"

#include <array>
#include <string_view>

namespace {
// The order must follow the enumerators' numbers: 7 (TOW_CAR) picks "tow_car".
constexpr std::array<std::string_view, 11> kKeys = {
    "catch_moto_n_car",   "arrest_tazer", "arrest_pepper_spray",    "talk_vip",           "pull_over_spike", "search_tool_detector",
    "read_plate_ram_car", "tow_car",      "street_patrol_vip_talk", "street_patrol_tazer", "dog_search",
};
}  // namespace

std::string LevelRVButtonGoldChangeValueKey(LevelRVButtonGoldChangeValue value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kKeys.size())) return std::string(kKeys[static_cast<size_t>(index)]);
    return std::to_string(index);
}
