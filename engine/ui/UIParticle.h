#pragma once
// A particle effect drawn on a canvas (coins bursting from a reward, sparkles on a button). It plays
// its particle system while enabled; headless, it only records that.
#include "engine/objects/Behaviour.h"

namespace engine {

class UIParticle : public Behaviour {
public:
    float scale = 1.0f;
    bool isPlaying() const { return isActiveAndEnabled(); }
};

}  // namespace engine
