#pragma once
// The local pose of an armour piece or a weapon in its slot.
#include "engine/math/Vector3.h"

namespace Rescue {

struct TransformData {
    engine::Vector3 position{};
    engine::Vector3 rotation{};  // Euler degrees
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

}  // namespace Rescue
