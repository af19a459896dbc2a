#pragma once
// The marker object over a bot: shown while it lives.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"

namespace Rescue {

class EnemyIndicator : public engine::Behaviour {
public:
    void ResetSystem() { gameObject().SetActive(true); }
    void OnDeath() { gameObject().SetActive(false); }
};

}  // namespace Rescue
