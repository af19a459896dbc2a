/*
 * Steps a small world frame by frame to check when particle systems emit, stop, clear and collide.
 * Emitter builds a system that waits for Play, so the particle counts follow from the rate and the
 * number of steps. The collision test puts a HitLog on both the emitting and the struck object,
 * and both write to one shared list, which shows who was told what and in which frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/IParticleCollisionHandler.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Lines = std::vector<std::string>;

namespace {

// A rate of 60 gives one particle a frame at 60 frames a second; a rate of 0 leaves emission to
// explicit Emit calls.
ParticleSystem& Emitter(GameObject& go, float rate) {
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main().playOnAwake = false;
    ps.emission().rateOverTime = rate;
    return ps;
}

TEST(ParticleSystem, PlayStopAndClearReachTheChildren) {
    World world;
    auto& root = world.CreateObject("Fire");
    auto& parent = Emitter(root, 60);
    auto& child = Emitter(root.CreateChild("Smoke"), 60);
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    world.Step(10);
    EXPECT_EQ(parent.particleCount(), 10);
    EXPECT_EQ(child.particleCount(), 10);
    parent.Stop();
    EXPECT_FALSE(child.isEmitting());
    world.Step(5);
    EXPECT_EQ(child.particleCount(), 10);  // stopping leaves the live ones to run out
    parent.Clear(false);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 10);
    // A stop that also clears leaves no live particle to wait for, so the system counts as stopped
    // at once.
    child.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.isStopped());
}

TEST(ParticleSystem, AOnceOnlySystemStopsEmittingAfterItsDurationAndStopsWhenTheLastParticleDies) {
    World world;
    auto& go = world.CreateObject("Burst");
    auto& ps = Emitter(go, 60);
    ps.main().loop = false;
    ps.main().duration = 0.5f;
    ps.main().startLifetime = 1.0f;
    ps.Play();
    // Half a second is 30 frames and so 30 particles. The system still plays while they live; the
    // last ones need up to another 60 frames, their full 1 s lifetime, to run out.
    world.Step(30);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 30);
    world.Step(60);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

class HitLog : public Behaviour, public IParticleCollisionHandler {
public:
    explicit HitLog(Lines& lines) : lines_(lines) {}
    void OnParticleCollision(GameObject& other) override {
        // The receiver's name comes first and the other party's second, so one handler serves both
        // sides.
        lines_.push_back(gameObject().name + " hit by/at " + other.name + "@" + std::to_string(Time::frameCount()));
    }

private:
    Lines& lines_;
};

TEST(ParticleSystem, ParticlesThatMeetACollidersLayerDieThereAndBothSidesHearIt) {
    World world;
    Lines lines;
    auto& hose = world.CreateObject("Hose");
    auto& ps = Emitter(hose, 0);
    ps.main().startSpeed = 30.0f;  // half a unit a frame
    ps.collision().enabled = true;
    ps.collision().collidesWith = 1 << 8;
    hose.AddComponent<HitLog>(lines);
    auto& fire = world.CreateObject("Fire");
    fire.layer = 8;
    fire.AddComponent<BoxCollider>();
    fire.AddComponent<HitLog>(lines);
    fire.transform().SetPosition({0, 0, 2});
    auto& glass = world.CreateObject("Glass");  // on another layer: passed through
    glass.AddComponent<BoxCollider>().SetSize({1, 1, 0.1f});
    // The pane spans z = 0.7 to 0.8, squarely in the way of the fire, so only the layer mask lets
    // the particles through.
    glass.transform().SetPosition({0, 0, 0.75f});
    ps.Play();
    // Three particles travel together, yet each side expects a single message for the frame, not
    // one per particle.
    ps.Emit(3);
    world.Step(4);
    // The move from z = 1.5 to 2.0 meets the box's face at 1.5 in frame 3 (and once per frame only).
    EXPECT_EQ(lines, (Lines{"Hose hit by/at Fire@3", "Fire hit by/at Hose@3"}));
    EXPECT_EQ(ps.particleCount(), 0);
}

}  // namespace
