#pragma once
// The ad format an ad context or ad event belongs to.
#include <cstdint>

enum class AdTypeParam : int32_t { Rewarded = 0, Interstitial = 1, Banner = 2 };
