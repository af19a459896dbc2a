#pragma once
// What a lucky-spinner segment grants: the four currencies, then four countable game items.
#include <cstdint>

enum class SpinnerRewardType : int32_t {
    Coin = 0,
    Gem = 1,
    Badge = 2,
    AdSkipTicket = 3,
    Spray = 4,
    Helicopter = 5,
    Motorcycle = 6,
    Teaser = 7,
};
