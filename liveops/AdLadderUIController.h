#pragma once
// The ad-ladder panel. For now what the main page's button calls; the ladder comes with the
// live-ops features.
#include "engine/objects/Behaviour.h"

class AdLadderUIController : public engine::Behaviour {
public:
    // Opens the panel.
    void Show();
};
