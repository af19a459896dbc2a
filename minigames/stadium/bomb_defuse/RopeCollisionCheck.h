#pragma once
// On every rope link: reports contacts with links of other ropes to the untangled test.
#include "engine/objects/Behaviour.h"
#include "engine/physics/ICollisionHandler.h"

namespace BombDefuseLevel {

class RopeCollisionCheck : public engine::Behaviour, public engine::ICollisionHandler {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    // A hidden or removed link hears no exits: its contacts end here.
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace BombDefuseLevel
