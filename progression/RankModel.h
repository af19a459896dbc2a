#pragma once
// One flying insignia of the rank-up ceremony: the model (it may be made of parts that land one by
// one) and the parent it rests under between ceremonies.
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

class RankModel {
public:
    engine::Ref<engine::Transform> rankObject;
    engine::Ref<engine::Transform> parent;
    bool hasChild = false;
    engine::Vector3 targetOffset{};  // not read

    // Back under its parent, hidden, at its resting place above the station, unrotated.
    void Reset();
};
