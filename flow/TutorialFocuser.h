#pragma once
// The tutorial overlay of the main page. For now what the level flow calls: closing it at once.
#include "engine/objects/Behaviour.h"

class TutorialFocuser : public engine::Behaviour {
public:
    // The overlay of this run, or null.
    static TutorialFocuser* Instance();

    void Awake() override;
    void ForceClose();
};
