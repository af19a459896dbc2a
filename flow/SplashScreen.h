#pragma once
// The main scene's splash. For now the call that ends the remote-configuration start-up; the
// decision of the first screen comes with the start-up sequence.
#include "engine/objects/Behaviour.h"

class SplashScreen : public engine::Behaviour {
public:
    // Decides the first screen once the remote values are applied.
    void OnAnimationComplete();
};
