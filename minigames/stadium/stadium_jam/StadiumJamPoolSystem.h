#pragma once
// Tag pools filled once per scene load. Each tag's copies are handed out in rotation: the pool
// never grows and never runs dry, and a copy handed out again while in use is simply moved.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StadiumJamPoolSystem : public engine::Behaviour {
public:
    struct Pool {
        StadiumJamPoolData myObject;
    };

    std::vector<Pool> pools;
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> poolDictionary;
    std::vector<engine::Ref<engine::GameObject>> pooledParents;

    // A pool whose tag is already used is skipped with a warning; the first one stays.
    void Init();
    // With a parent: moved under it at the local pose; without: placed at the world pose. None (and
    // a warning) for a tag no pool has.
    engine::GameObject* SpawnFromPool(const std::string& tag, engine::Vector3 position, engine::Quaternion rotation,
                                      engine::Transform* parent, std::function<void()> onSpawned = nullptr,
                                      std::function<void()> onDestroy = nullptr);
    // How many copies the tag's pool holds; 0 for a tag no pool has.
    size_t PoolSize(const std::string& tag) const;

private:
    std::map<std::string, engine::Ref<engine::GameObject>> poolParents_;
};
