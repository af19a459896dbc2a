#pragma once
// Decides which boost, if any, to offer after a level.
#include <cstdint>

#include "persistence/BoostType.h"

class IBoostTrigger {
public:
    virtual ~IBoostTrigger() = default;
    virtual BoostType Evaluate(bool isLevelSuccess, int32_t currentLevel) = 0;
};
