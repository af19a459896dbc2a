#pragma once
// The officer's health: the chosen character's stored health at each level start. Standing up
// the officer takes a sixth of a shot (the remainder dropped); in cover or on the move the whole
// shot. The first fall to zero raises OnDeath; later hits change nothing until the next reset.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "minigames/chase/rescue/RescueSkinData.h"

namespace engine {
class Transform;
}

namespace Rescue {

class ArmHandler;

class PlayerVitality : public engine::Behaviour {
public:
    static constexpr int32_t kStandingDivisor = 6;

    engine::Ref<ArmHandler> armHandler;
    engine::Ref<engine::Transform> cam;  // the first-person camera, shaken at each hit
    engine::Event<> OnGetHit;
    engine::Event<> OnDeath;
    // Health over the level's start health, not limited to 0..1.
    engine::Event<float> ChangeHealthBar;
    int32_t baseHealthPoints = 100;
    int32_t healthPoints = 100;
    bool isDead = false;

    // The skin record is not read: the stored health of the chosen character counts.
    void VitalityReset(const RescueSkinData& data);
    void GetHit(int32_t damage);
    void Healing(int32_t amount) { healthPoints += amount; }
    int32_t GetHP() const { return healthPoints; }

private:
    engine::Tween shakeTween;
};

}  // namespace Rescue
