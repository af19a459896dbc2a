/*
 * Builds the tagged pools and hands out their copies in rotation. Init creates one parent object
 * per tag and fills it with inactive copies dressed by the pool's template. SpawnFromPool takes
 * the copy at the front of the tag's queue, puts it at the back at once, places and activates it,
 * and tells its IPooledObject where its home is. Nothing is returned to the queue later, since a
 * copy never leaves it. Init must run before the first spawn.
 */
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectTransform.h"
#include "minigames/stadium/stadium_jam/IPooledObject.h"

void StadiumJamPoolSystem::Init() {
    poolDictionary.clear();
    poolParents_.clear();
    for (const Pool& pool : pools) {
        const StadiumJamPoolData& d = pool.myObject;
        if (poolDictionary.count(d.tag)) {
            engine::Debug::LogWarning(fmt::format("StadiumJamPoolSystem: a second pool tagged \"{}\" is skipped", d.tag));
            continue;
        }
        std::deque<engine::Ref<engine::GameObject>> queue;
        engine::GameObject& parent = gameObject().CreateChild(d.tag + "Clone");
        // The transform type is switched before any copy is created under this parent.
        if (d.inCanvas) {
            parent.UseTransform<engine::RectTransform>();
            parent.transform().SetPosition(engine::Vector3::zero);
        }
        pooledParents.emplace_back(parent);
        poolParents_[d.tag] = engine::Ref<engine::GameObject>(parent);
        for (int32_t i = 0; i < d.size; ++i) {
            engine::GameObject& copy = parent.CreateChild(d.tag);
            // A pool without a template still gets its copies, as bare objects; calling an empty
            // std::function would throw. Each copy is dressed first and then switched off until it
            // is spawned.
            if (d.objectToPool) d.objectToPool(copy);
            copy.SetActive(false);
            queue.emplace_back(copy);
        }
        poolDictionary.emplace(d.tag, std::move(queue));
    }
}

// With copies A, B and C, the fourth spawn returns A again, even if A is still in use, so a pool
// must be as large as the number needed at once.
engine::GameObject* StadiumJamPoolSystem::SpawnFromPool(const std::string& tag, engine::Vector3 position,
                                                        engine::Quaternion rotation, engine::Transform* parent,
                                                        std::function<void()> onSpawned,
                                                        std::function<void()> onDestroy) {
    auto found = poolDictionary.find(tag);
    // A pool of size 0 has a queue but no copies, and gets the same warning as an unknown tag.
    if (found == poolDictionary.end() || found->second.empty()) {
        engine::Debug::LogWarning(fmt::format("StadiumJamPoolSystem: no pool tagged \"{}\"; nothing is placed", tag));
        return nullptr;
    }
    auto& queue = found->second;
    engine::Ref<engine::GameObject> head = queue.front();
    // The queue is turned before the reference is checked, so a copy that no longer exists costs
    // one empty result and the next call moves on to the next copy.
    queue.pop_front();
    queue.push_back(head);
    engine::GameObject* object = head.Get();
    if (!object) return nullptr;
    // The pool's own parent, also for a copy handed out again while it is in use elsewhere, so
    // that it always goes back under its pool.
    engine::Transform* pooledParent = object->transform().parent();
    if (auto home = poolParents_.find(tag); home != poolParents_.end() && home->second)
        pooledParent = &home->second->transform();
    if (parent) {
        object->transform().SetParent(parent, false);
        object->transform().SetLocalPosition(position);
        object->transform().SetLocalRotation(rotation);
    } else {
        // Without a parent argument the copy stays under whatever parent it has now; only its
        // world pose changes.
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    object->SetActive(true);
    // The copy is already active and in place when it is told of the spawn. Both callbacks go to
    // its IPooledObject; on a copy without one they are dropped and never run.
    if (auto* pooled = object->GetComponent<IPooledObject>())
        pooled->OnObjectSpawn(this, pooledParent, std::move(onSpawned), std::move(onDestroy));
    return object;
}

size_t StadiumJamPoolSystem::PoolSize(const std::string& tag) const {
    auto found = poolDictionary.find(tag);
    return found == poolDictionary.end() ? 0 : found->second.size();
}
