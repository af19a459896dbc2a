#pragma once
// On a resisting suspect: his knife animation's landing event ("Hit") lands one knife hit.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class ResisterHitManager;

class MenEvent : public engine::Behaviour {
public:
    engine::Ref<ResisterHitManager> hitManager;  // editor-set

    void Awake() override;
    void Hit();
};
