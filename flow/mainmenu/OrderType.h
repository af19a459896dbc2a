#pragma once
// The kinds of order the main page's request queue shows one at a time.
#include <cstdint>

enum class OrderType : int32_t {
    Tutorial = 0,
    Rankup = 1,
    Popup = 2,
    Island = 3,  // shows nothing; nothing files it
    DailyReward = 4,
};
