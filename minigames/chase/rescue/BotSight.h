#pragma once
// What makes a patrolling bot notice the officer: the officer's first-person rig within its sight
// range on the ground plane. The rig is shown only once the officer is in first person, so the
// walk to the first point goes unseen.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace Rescue {

class BotPatrol;

class BotSight : public engine::Behaviour {
public:
    engine::Ref<BotPatrol> patrol;
    engine::Ref<engine::Transform> self;    // the bot's moving root
    engine::Ref<engine::Transform> target;  // the officer
    float sightRange = 12.0f;

    // Whether the officer is in sight now.
    bool Sees() const;
    void FixedUpdate() override;
};

}  // namespace Rescue
