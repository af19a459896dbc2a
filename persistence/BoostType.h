#pragma once
#include <cstdint>

// The boosts; the payload of the boost started and ended events.
enum class BoostType : int32_t { None = 0, Coin = 1, Exp = 2 };
