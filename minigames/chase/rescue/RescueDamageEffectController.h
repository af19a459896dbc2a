#pragma once
// The screen's hurt effects when the officer is hit.
#include <cstdint>

#include "engine/objects/Behaviour.h"

namespace Rescue {

class RescueDamageEffectController : public engine::Behaviour {
public:
    int32_t hitsShown = 0;

    void ResetDamageEffects() { hitsShown = 0; }
    void OnDamaged() { ++hitsShown; }
};

}  // namespace Rescue
