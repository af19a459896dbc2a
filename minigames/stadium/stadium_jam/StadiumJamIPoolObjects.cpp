/*
 * Remembers the pool's parent at spawn and moves the piece back under it, deactivated, on return.
 */
#include "minigames/stadium/stadium_jam/StadiumJamIPoolObjects.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void StadiumJamIPoolObjects::OnObjectSpawn(StadiumJamPoolSystem*, engine::Transform* pooledParent,
                                           std::function<void()>, std::function<void()>) {
    oldParent = engine::Ref<engine::Transform>(pooledParent);
}

void StadiumJamIPoolObjects::OnObjectDestroy() {
    // With no parent left, the piece keeps its current one but is still deactivated.
    if (engine::Transform* home = oldParent.Get()) transform().SetParent(home, false);
    gameObject().SetActive(false);
}
