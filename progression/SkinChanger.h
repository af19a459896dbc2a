#pragma once
// Dresses a character model in the selected colour. Placeholder until the inventory lands.
#include "engine/objects/Behaviour.h"

class SkinChanger : public engine::Behaviour {
public:
    void ChangeSkins() {}
};
