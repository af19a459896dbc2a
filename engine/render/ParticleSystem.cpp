/*
 * Simulates particles on the CPU, once a frame for each enabled system. OnEnable enters a system
 * in its runtime's registry, whose Tick calls Simulate with the frame's time. Simulate ages, moves
 * and collides the existing particles, then emits new ones, then sends collision messages. Play,
 * Stop and Pause only set the flags and counters that the next Simulate reads.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMessages.h"
#include "engine/render/IParticleCollisionHandler.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// The enabled particle systems of one runtime and the system that simulates them each frame.
struct ParticleRegistry {
    const Runtime* runtime = nullptr;
    std::vector<Ref<ParticleSystem>> systems;

    void Tick() {
        systems.erase(std::remove_if(systems.begin(), systems.end(), [](const Ref<ParticleSystem>& s) { return !s; }),
                      systems.end());
        const float dt = Time::deltaTime();
        // Collision handlers run inside Simulate and may enable or disable systems, which changes
        // the list, so the loop walks a copy. The check on each entry skips those destroyed or
        // disabled earlier in the same pass.
        auto live = systems;
        for (auto& ref : live)
            if (ParticleSystem* s = ref.Get(); s && s->isActiveAndEnabled()) s->Simulate(dt);
    }
};

std::vector<std::weak_ptr<ParticleRegistry>>& Known() {
    static std::vector<std::weak_ptr<ParticleRegistry>> known;
    return known;
}

// Finds the current runtime's registry or creates it on first use, which is also when Tick is
// hooked into the frame.
ParticleRegistry& Registry() {
    Runtime& runtime = Runtime::Current();
    for (const auto& weak : Known())
        if (auto r = weak.lock(); r && r->runtime == &runtime) return *r;
    auto& known = Known();
    known.erase(std::remove_if(known.begin(), known.end(), [](const auto& w) { return w.expired(); }), known.end());
    auto registry = std::make_shared<ParticleRegistry>();
    registry->runtime = &runtime;
    // The lambda holds the lasting strong reference and Known only a weak one, so a registry goes
    // away with the runtime system that ticks it.
    runtime.AddSystem(SystemStage::Animators, [registry] { registry->Tick(); });
    known.push_back(registry);
    return *registry;
}

}  // namespace

template <class Action>
void ParticleSystem::ForTree(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // Resuming keeps the clock and the emission credit, so the effect continues where it was
        // paused.
        if (s.paused_) {
            s.paused_ = false;
            return;
        }
        // A system that has finished emitting but still has live particles passes this check and
        // starts again from time zero.
        if (s.playing_ && s.emitting_) return;
        s.playing_ = true;
        s.emitting_ = true;
        s.time_ = 0.0f;
        s.emitCredit_ = 0.0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForTree(withChildren, [stopBehavior](ParticleSystem& s) {
        s.playing_ = false;
        s.emitting_ = false;
        s.paused_ = false;
        // Without clearing, the remaining particles live on: Simulate moves them whether or not
        // the system is playing.
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // An idle, empty system is not marked paused, as the next Play would then only lift the
        // pause instead of starting it.
        if (s.playing_ || !s.particles_.empty()) s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Works on a stopped system too; a count of zero or less emits nothing.
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped; no older one makes room for it.
    if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
    Particle p;
    p.position = transform().position();
    p.velocity = transform().forward() * main_.startSpeed;
    p.startLifetime = p.remainingLifetime = main_.startLifetime;
    p.startSize = main_.startSize;
    p.startColor = main_.startColor;
    particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
    Registry().systems.emplace_back(*this);
    // Happens once per component, so disabling and enabling it again does not restart the effect.
    if (main_.playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    auto& systems = Registry().systems;
    systems.erase(std::remove_if(systems.begin(), systems.end(),
                                 [this](const Ref<ParticleSystem>& s) { return !s || s.Get() == this; }),
                  systems.end());
}

void ParticleSystem::Simulate(float deltaTime) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (paused_ || !(deltaTime > 0.0f)) return;

    // Particles first, so ones emitted this frame start at the emitter.
    const Vector3 fallStep = Physics::gravity() * main_.gravityModifier * deltaTime;
    std::vector<Ref<Collider>> hits;
    // Survivors are packed towards the front in order: if the second of four dies, the third and
    // fourth move up one place and the resize drops the leftover slot.
    size_t kept = 0;
    const size_t count = particles_.size();
    for (size_t i = 0; i < count; ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= deltaTime;
        // Lifetimes are sums of float frame steps; one of exactly N seconds must not slip a frame.
        if (p.remainingLifetime <= 1e-6f) continue;
        p.velocity += fallStep;
        const Vector3 next = p.position + p.velocity * deltaTime;
        if (collision_.enabled) {
            RaycastHit hit;
            // Tests the whole path of this step, so a fast particle cannot skip over a thin
            // collider. A particle that hits is removed, and its collider is noted once however
            // many particles strike it.
            if (Physics::Linecast(p.position, next, hit, collision_.collidesWith, QueryTriggerInteraction::Ignore)) {
                Ref<Collider> other(hit.collider);
                if (std::find(hits.begin(), hits.end(), other) == hits.end()) hits.push_back(other);
                continue;
            }
        }
        p.position = next;
        // Until the first particle dies, each one is already in its place.
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    if (playing_) {
        time_ += deltaTime;
        if (emitting_ && time_ > main_.startDelay && emission_.enabled) {
            // Fractions carry over between frames: a rate of 10 over 0.25 seconds adds 2.5, which
            // emits two and leaves 0.5. Credit is spent even when EmitOne is at the particle
            // limit.
            emitCredit_ += static_cast<double>(emission_.rateOverTime) * deltaTime;
            while (emitCredit_ >= 1.0) {
                emitCredit_ -= 1.0;
                EmitOne();
            }
        }
        if (time_ >= main_.duration) {
            if (main_.loop) {
                // Keeps the overshoot so loops do not drift: 5.2 in a duration of 5 continues at
                // 0.2. A zero duration is handled apart because fmod by zero gives NaN.
                time_ = main_.duration > 0.0f ? std::fmod(time_, main_.duration) : 0.0f;
            } else {
                emitting_ = false;
                if (particles_.empty()) playing_ = false;
            }
        }
        // A system that does not loop counts as playing until its last particle is gone.
        if (!emitting_ && particles_.empty()) playing_ = false;
    }

    if (!collision_.sendCollisionMessages) return;
    // Messages go out last, once the particle list is settled, because handlers may change or
    // destroy this system or the object that was hit. The Refs show whether both still exist.
    Ref<ParticleSystem> self(*this);
    for (auto& ref : hits) {
        Collider* c = ref.Get();
        if (!c || !self) continue;
        GameObject& hitObject = c->gameObject();
        GameObject& mine = gameObject();
        SendPhysicsMessage<IParticleCollisionHandler>(mine, false, "OnParticleCollision",
                                                      [&](IParticleCollisionHandler& h) { h.OnParticleCollision(hitObject); });
        // Checked again because the first message may have destroyed either side.
        if (ref && self)
            SendPhysicsMessage<IParticleCollisionHandler>(hitObject, false, "OnParticleCollision",
                                                          [&](IParticleCollisionHandler& h) { h.OnParticleCollision(mine); });
    }
}

}  // namespace engine
