#pragma once
// A second countdown kept in some screens; it does nothing.
#include <cstdint>

#include "engine/objects/Behaviour.h"

class KarvoCountdownManager : public engine::Behaviour {
public:
    int32_t timerHours = 0;
    float _secondReal = 0.0f;
};
