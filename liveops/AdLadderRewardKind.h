#pragma once
// The currencies a ladder step can grant.
#include <cstdint>

enum class AdLadderRewardKind : int32_t { Coin = 0, Gem = 1, Badge = 2 };
