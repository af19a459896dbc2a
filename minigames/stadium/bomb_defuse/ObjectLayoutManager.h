#pragma once
// Centres a row of the active children of its object along local x, `spacing` apart.
#include "engine/objects/Behaviour.h"

namespace BombDefuseLevel {

class ObjectLayoutManager : public engine::Behaviour {
public:
    float spacing = 1.0f;
    float startX = 0.0f;  // the x of the first object after the last layout

    void ArrangeObjects();
};

}  // namespace BombDefuseLevel
