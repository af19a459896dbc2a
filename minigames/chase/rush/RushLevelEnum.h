#pragma once
#include <cstdint>

namespace RushLevel2 {

// Wait until the first touch; Play; Finished after the catch; Failed when the fleeing car gets away.
enum class RushLevelEnum : int32_t { Wait, Play, Finished, Failed };

}  // namespace RushLevel2
