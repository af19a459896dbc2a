#pragma once
// The car ID card panel of the car-ticket variant. For now what the street patrol's code calls;
// the card itself comes with the car-ticket variant.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

class CarUIIDCard : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> idCardHolder;  // editor-set

    void Init() { SetIDCardHolder(false); }
    void SetIDCardHolder(bool isActive) {
        if (auto* holder = idCardHolder.Get()) holder->SetActive(isActive);
    }
};
