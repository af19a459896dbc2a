#pragma once
// The spike strip: folded at every turn start, laid out once by a spike stop.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class Transform;
}  // namespace engine

class PullOverSpikeController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> spikeTransform;
    engine::Vector3 spikeOffScale{0.1f, 1.0f, 1.0f};
    float spikeOnScale = 1.0f;
    engine::Ref<engine::ParticleSystem> tireParticle;
    engine::Ref<engine::BoxCollider> spikeCollider;
    bool isSpikeActive = false;

    void ResetSpike();
    void OpenSpike();
    // The tyre burst at the car's x and z, on the strip's height.
    void OpenParticle(engine::Vector3 carPosition);
    void UpdateSpikeText() {}
};
