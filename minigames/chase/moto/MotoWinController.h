#pragma once
// The win's short scene while the result waits: the officer's bike pulls up beside the fleeing bike,
// both roll on, the camera zooms in as the bike leans, the officer kicks, the fleeing rider flies off
// and his bike tumbles, and camera, lean and leg come back to rest.
#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace MotoLevel {

class MotoCrash;
class MotoLevelManager;

class MotoWinController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    static constexpr float kArrivedSqrDistance = 0.1f;
    static constexpr float kKickRoll = 20.0f;

    engine::Ref<MotoLevelManager> manager;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> rotationPlayer;
    engine::Ref<engine::Transform> target;
    engine::Vector3 followOfset;
    float getCloseSpeed = 8.0f;
    float moveConstantSpeed = 10.0f;
    float moveStopTime = 2.0f;
    float kickStartTime = 0.5f;
    float moveForwardTwwenSpeed = 0.15f;
    float lerpEndValue = 1.0f;
    float zoomDuration = 0.5f;
    float kickDuration = 0.3f;
    engine::Ref<engine::Transform> camFollowTarget;
    engine::Vector3 camZoomTargetPos;
    engine::Vector3 camFollowTargetPos;
    engine::Ref<engine::Transform> rLegTarget;
    engine::Ref<engine::Transform> rLegHint;
    engine::Vector3 rLegTargetPos;
    engine::Vector3 rLegTargetRot;
    engine::Vector3 rLegHintTargetPos;
    engine::Ref<MotoCrash> kickMotor;
    float forcePower = 800.0f;
    engine::Ref<engine::ParticleSystem> speedLines;
    engine::Ref<engine::ParticleSystem> boomEffect;

    engine::Vector3 rLegStartPos;
    engine::Vector3 rLegStartRot;
    engine::Vector3 rLegHintStartPos;
    float kickTimer = 0.0f;
    float lerpTimer = 0.0f;
    bool sequenceStarted = false;
    bool sequenceFinished = false;
    bool kicked = false;
    bool isInited = false;

    void FixedUpdate() override;
    void Reseting() override;
    void GoPoint();
    void GoConstantForward();
    void ZoomIn();
    void Kick();
    void BackToKick();
    // Set once the kick's tween has thrown the fleeing rider (for the console's line).
    bool Thrown() const { return thrown_; }

private:
    bool thrown_ = false;
    void MoveBothForward(float amount);
    // lerpTimer tweened to lerpEndValue over `duration`, bound to this controller.
    engine::Tween LerpTimerTo(float duration);
};

}  // namespace MotoLevel
