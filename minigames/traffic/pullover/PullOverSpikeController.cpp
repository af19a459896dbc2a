/*
 * Switches the spike strip between folded and laid out, and places the tyre burst. The
 * isSpikeActive flag makes a second OpenSpike do nothing until ResetSpike clears it.
 */
#include "minigames/traffic/pullover/PullOverSpikeController.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void PullOverSpikeController::ResetSpike() {
    isSpikeActive = false;
    // The collider goes off with the strip, so a folded strip cannot be hit.
    if (spikeCollider) spikeCollider->SetEnabled(false);
    if (engine::Transform* t = spikeTransform.Get()) {
        t->gameObject().SetActive(false);
        t->SetLocalScale(spikeOffScale);
    }
}

void PullOverSpikeController::OpenSpike() {
    if (isSpikeActive) return;
    isSpikeActive = true;
    if (spikeCollider) spikeCollider->SetEnabled(true);
    if (engine::Transform* t = spikeTransform.Get()) {
        t->gameObject().SetActive(true);
        engine::Tweens::ScaleX(*t, spikeOnScale, 0.4f).SetEase(engine::Ease::OutBounce);
    }
}

void PullOverSpikeController::OpenParticle(engine::Vector3 carPosition) {
    engine::ParticleSystem* particle = tireParticle.Get();
    if (!particle) return;
    // Without a strip the burst falls back to the car's own height.
    const float y = spikeTransform ? spikeTransform->position().y : carPosition.y;
    particle->transform().SetPosition({carPosition.x, y, carPosition.z});
    particle->Play();
}
