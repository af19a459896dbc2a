#pragma once
// What one hit tells the damage-number pool. Each hit zone keeps one record and hands the same
// record on at every hit, so a later hit on that zone overwrites it (a staggered number reads it
// when it shows).
#include <cstdint>

#include "engine/math/Vector3.h"

namespace Rescue {

struct WorldTextData {
    engine::Vector3 startPos{};  // screen point of the hit body
    int32_t Damage = 0;
    bool isHeadShot = false;
    bool isKilledEntity = false;  // this hit killed its target
};

}  // namespace Rescue
