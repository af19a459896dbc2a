#pragma once
// The shipped bomb levels: tangled layouts whose plugs cross.
#include <vector>

#include "minigames/stadium/bomb_defuse/RopeData.h"

namespace BombDefuseLevel {

inline constexpr int kLinksPerRope = 8;
inline constexpr float kPlugY = -5.0f;
inline constexpr float kBoardZ = -1.8f;

std::vector<RopeData> ShippedRecords();

}  // namespace BombDefuseLevel
