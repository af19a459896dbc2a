#pragma once
// The officer's health: the chosen character's stored health at each level start; zero is the loss.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "minigames/chase/rescue/RescueSkinData.h"

namespace Rescue {

class PlayerVitality : public engine::Behaviour {
public:
    engine::Event<> OnDeath;
    engine::Event<float> OnHealthChanged;  // the fraction left, 0..1
    int32_t maxHealth = 100;
    int32_t currentHealth = 100;
    bool isDead = false;

    void VitalityReset(const RescueSkinData& data);
    void GetDamage(int32_t damage);
    float Fraction() const { return maxHealth > 0 ? static_cast<float>(currentHealth) / maxHealth : 0.0f; }
};

}  // namespace Rescue
