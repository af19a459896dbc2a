#pragma once
// What a pooled piece of the seat puzzle does when the pool hands it out and when it goes back.
#include <functional>

namespace engine {
class Transform;
}
class StadiumJamPoolSystem;

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    // The callbacks are passed through; no caller gives any and no piece calls them.
    virtual void OnObjectSpawn(StadiumJamPoolSystem* pool, engine::Transform* pooledParent,
                               std::function<void()> onSpawned, std::function<void()> onDestroy) = 0;
    // Back under the pool's parent, inactive.
    virtual void OnObjectDestroy() = 0;
};
