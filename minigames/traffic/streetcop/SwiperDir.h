/*
 * Names the four swipe directions and fixes their numeric values.
 */
#pragma once
#include <cstdint>

namespace CopPatrol {

enum class SwiperDir : int32_t { up = 0, down = 1, left = 2, right = 3 };

}  // namespace CopPatrol
