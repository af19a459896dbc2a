#pragma once
// The three takedowns an arrest plays in turn: the triple jump, the flying knee and the flying kick,
// each by puppet officers put back to their start poses first.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/PositionRotationHolder.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rig;
class Transform;
}  // namespace engine

namespace AirPort {

class AirPortManager;

struct AnimationPuppetData {
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> transform;
    PositionRotationHolder startTransform;
};

struct AnimationData {
    std::vector<AnimationPuppetData> pupetList;
};

class AirportArrestAnimationController : public engine::Behaviour {
public:
    engine::Ref<AirPortManager> airportManager;
    engine::Ref<engine::ParticleSystem> particleKick;
    engine::Ref<engine::ParticleSystem> particleKnee;
    float passengerAnimationDelay = 1.0f;
    float firstCopDelay = 1.0f;
    float secondCopDelay = 1.0f;
    float thirdCopDelay = 1.0f;
    AnimationData firstAnimationData;
    AnimationData secondAnimationData;
    AnimationData thirdAnimationData;

    void ArrestAnimation_TripleJump(engine::Animator& passenger);
    void ArrestAnimation_FlyingKick(engine::Animator& passenger, engine::Rig* passengerRig);
    void ArrestAnimation_FlyingKnee(engine::Animator& passenger, engine::Rig* passengerRig);
    void ResetFirstAnimationScene();
    void ResetSecondAnimationScene();
    void ResetThirdAnimationScene();

    // The name of the takedown under way, empty when none plays.
    const char* Playing() const { return playing; }

private:
    const char* playing = "";
    void After(float seconds, std::function<void()> action);
    void Shake();
};

}  // namespace AirPort
