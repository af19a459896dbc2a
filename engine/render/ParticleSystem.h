#pragma once
// A particle emitter simulated once a frame in scaled time, after the animators. Particles leave the
// system's world position along its forward axis at the start speed, live for the start lifetime,
// and fall with gravity times the gravity modifier. With collision on, each particle's move in a
// frame is tested as a ray segment against the colliders it collides with; a particle that hits
// dies there and both sides hear OnParticleCollision.
//
// Play starts emitting (and resumes a pause); Stop ends emission, leaving the live particles to run
// out unless told to clear them. A system that does not loop stops emitting after `duration`, and
// stops playing once its last particle is gone. Play, Stop and Clear reach the particle systems of
// the children too unless asked not to.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem final : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
        int maxParticles = 1000;
        bool playOnAwake = true;
        float gravityModifier = 0.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
    };
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = ~0;  // layer mask
        bool sendCollisionMessages = true;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
    };

    MainModule& main() { return main_; }
    EmissionModule& emission() { return emission_; }
    CollisionModule& collision() { return collision_; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    // Not playing, and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds since the last Play, wrapping at `duration` while looping.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the system by `deltaTime` seconds. The frame loop calls it; tests may too.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Action>
    void ForTree(bool withChildren, Action&& action);
    void EmitOne();

    MainModule main_;
    EmissionModule emission_;
    CollisionModule collision_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool playedOnAwake_ = false;
    float time_ = 0.0f;
    double emitCredit_ = 0.0;
};

}  // namespace engine
