/*
 * Checks the officer's distance on each physics step and reports a sighting to the patrol. It
 * remembers no earlier sighting, so the report repeats while the officer stays in range.
 */
#include "minigames/chase/rescue/BotSight.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/BotPatrol.h"

namespace Rescue {

bool BotSight::Sees() const {
    const engine::Transform* officer = target.Get();
    const engine::Transform* root = self.Get();
    if (!officer || !root || !officer->gameObject().activeInHierarchy()) return false;
    engine::Vector3 d = officer->position() - root->position();
    // An officer 3 units away and 5 higher counts as 3 away.
    d.y = 0.0f;
    return d.magnitude() <= sightRange;
}

void BotSight::FixedUpdate() {
    if (Sees())
        if (BotPatrol* p = patrol.Get()) p->EnemyDetected();
}

}  // namespace Rescue
