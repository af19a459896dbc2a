#pragma once
#include <cstdint>

// The currency of a fence-push milestone reward.
enum class FenceRewardType : int32_t { Dia = 0, Gold = 1, Badge = 2 };
