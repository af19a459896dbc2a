#include "minigames/chase/rescue/PlayerVitality.h"

#include <algorithm>

#include "persistence/DataModel.h"

namespace Rescue {

void PlayerVitality::VitalityReset(const RescueSkinData&) {
    // Whole points of the chosen character's health.
    maxHealth = static_cast<int32_t>(ZeltaSDK::DataModel::SelectedCharacterHealth().Value());
    currentHealth = maxHealth;
    isDead = false;
    OnHealthChanged.Invoke(1.0f);
}

void PlayerVitality::GetDamage(int32_t damage) {
    if (isDead) return;
    currentHealth = std::max(0, currentHealth - damage);
    OnHealthChanged.Invoke(Fraction());
    if (currentHealth == 0) {
        isDead = true;
        OnDeath.Invoke();
    }
}

}  // namespace Rescue
