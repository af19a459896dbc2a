#pragma once
// The hit effects, one ring of effects per impact kind, reused oldest first.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/IDamagable.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Rescue {

struct ParticlePoolData {
    std::vector<engine::Ref<engine::ParticleSystem>> particlePool;
    std::function<engine::ParticleSystem&(engine::Transform& parent)> particlePrefab;
    bool isActive = true;  // a pool switched off holds and plays nothing
    int32_t poolSize = 10;
    int32_t currentParticle = 0;

    void Init(engine::Transform& parent);
    // The next effect in turn, or null from a pool that holds none.
    engine::ParticleSystem* GetParticle();
};

class VfxPool : public engine::Behaviour {
public:
    ParticlePoolData metalPool;
    ParticlePoolData stonePool;
    ParticlePoolData woodPool;
    ParticlePoolData bloodPool;
    ParticlePoolData sandPool;

    void Start() override;
    void PlayParticle(engine::Vector3 position, engine::Vector3 normal, BulletMuzzleType type);
    ParticlePoolData* PoolOf(BulletMuzzleType type);
};

}  // namespace Rescue
