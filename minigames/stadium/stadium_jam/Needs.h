#pragma once
// One kind of decoration a sub-level shows: whether it does, under what, where, and at what scale
// (the stadium and the court use the first position and scale only).
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

struct Needs {
    bool isNeed = false;
    engine::Ref<engine::Transform> parent;
    // Editor-side references; the game does not read them.
    std::vector<engine::Ref<engine::Transform>> temp;
    std::vector<engine::Ref<engine::RectTransform>> temp2;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> Scales;
};
