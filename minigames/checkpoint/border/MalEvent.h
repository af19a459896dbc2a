#pragma once
// One contraband piece inside a hiding place: shown by its stage, touchable once the hiding place
// is open, collected by MalManager's tap.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class BoxCollider;
}

class MalEvent : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::BoxCollider> boxCollider;

    void EnableCollider() { SetCollider(true); }
    void DisableCollider() { SetCollider(false); }
    void SetCollider(bool state);
};
