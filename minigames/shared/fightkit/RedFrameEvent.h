#pragma once
// On the red screen frame of a landed knife hit: its animation's last event ("HideIt") hides it.
#include "engine/objects/Behaviour.h"

class RedFrameEvent : public engine::Behaviour {
public:
    void Awake() override;
    void HideIt();
};
