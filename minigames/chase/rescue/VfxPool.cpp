/*
 * Keeps a ring of ready-made effects for each impact kind and plays one at the point of impact.
 * Start fills the rings under this object's transform; PlayParticle then picks the ring by kind,
 * takes its next effect, places it and plays it. Nothing is handed back: an effect is simply taken
 * again when its turn comes round.
 */
#include "minigames/chase/rescue/VfxPool.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Rescue {

void ParticlePoolData::Init(engine::Transform& parent) {
    if (!isActive) return;
    // Cleared before the prefab check, so a pool without a prefab ends up empty and GetParticle
    // returns null.
    particlePool.clear();
    if (!particlePrefab) return;
    for (int32_t i = 0; i < poolSize; ++i) particlePool.emplace_back(&particlePrefab(parent));
}

engine::ParticleSystem* ParticlePoolData::GetParticle() {
    // A pool switched off (or given no effects) has no list to turn through.
    if (!isActive || particlePool.empty()) return nullptr;
    // Wraps by the number of effects held: with 10 effects, the eleventh call has currentParticle
    // at 10 and takes index 0 again.
    const size_t index = static_cast<size_t>(currentParticle) % particlePool.size();
    ++currentParticle;
    return particlePool[index].Get();
}

void VfxPool::Start() {
    for (ParticlePoolData* pool : {&bloodPool, &woodPool, &stonePool, &metalPool, &sandPool}) pool->Init(transform());
}

ParticlePoolData* VfxPool::PoolOf(BulletMuzzleType type) {
    switch (type) {
        case BulletMuzzleType::wood: return &woodPool;
        case BulletMuzzleType::stone: return &stonePool;
        case BulletMuzzleType::metal: return &metalPool;
        case BulletMuzzleType::blood: return &bloodPool;
        case BulletMuzzleType::sand: return &sandPool;
    }
    // Reached by a value outside the listed kinds; PlayParticle then plays nothing.
    return nullptr;
}

void VfxPool::PlayParticle(engine::Vector3 position, engine::Vector3 normal, BulletMuzzleType type) {
    ParticlePoolData* pool = PoolOf(type);
    engine::ParticleSystem* effect = pool ? pool->GetParticle() : nullptr;
    if (!effect) return;
    // Turns the effect's forward axis along the surface normal, so that it points out of the
    // surface.
    effect->transform().SetPositionAndRotation(position, engine::Quaternion::LookRotation(normal));
    effect->Play();
}

}  // namespace Rescue
