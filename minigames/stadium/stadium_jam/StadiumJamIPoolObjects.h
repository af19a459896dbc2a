#pragma once
// A plain pooled piece (floor tile, chair, stadium, court, dark square).
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/stadium_jam/IPooledObject.h"

class StadiumJamIPoolObjects : public engine::Behaviour, public IPooledObject {
public:
    engine::Ref<engine::Transform> oldParent;

    void OnObjectSpawn(StadiumJamPoolSystem* pool, engine::Transform* pooledParent, std::function<void()> onSpawned,
                       std::function<void()> onDestroy) override;
    void OnObjectDestroy() override;
};
