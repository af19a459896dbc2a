#pragma once
// One key of the bomb's keypad: 0-9 digits, -1 check, -2 delete.
#include "engine/objects/Behaviour.h"

namespace BombDefuseLevel {

class BombButton : public engine::Behaviour {
public:
    static constexpr int kCheck = -1;
    static constexpr int kDelete = -2;
    int id = 0;
};

}  // namespace BombDefuseLevel
