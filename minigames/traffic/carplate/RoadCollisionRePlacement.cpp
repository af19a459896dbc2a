/*
 * Turns each entry of a player-tagged object into this trigger into one OnPlacedRoads call on the
 * road manager; other colliders are ignored.
 */
#include "minigames/traffic/carplate/RoadCollisionRePlacement.h"

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/traffic/carplate/RoadPlacementSystemManager.h"

void RoadCollisionRePlacement::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != kPlayerTag) return;
    if (auto* road = RoadPlacementSystemManager::Instance()) road->OnPlacedRoads();
}
