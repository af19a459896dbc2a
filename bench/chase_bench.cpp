// The tank chase's busiest frame against an empty frame of the same scene, both measured in this
// run: a rocket in flight, both pursuers and the fleeing car driving, a traffic wave under way,
// the finger dragging the crosshair; the empty frame is the same scene with every vehicle stopped
// (the chase decided). "ratio" divides the busy frame's time by the empty one's; "ms_per_frame"
// is the busy frame's own time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "minigames/chase/tank/TankAttack.h"
#include "minigames/chase/tank/TankCarPathFollower.h"
#include "minigames/chase/tank/TankGameManager.h"
#include "minigames/chase/tank/TankScene.h"
#include "minigames/chase/tank/TankTraffic.h"

namespace {

using namespace TankLevel;

struct Tank {
    engine::testing::World world;
    TankGameManager* manager = nullptr;

    Tank() {
        world.LoadScene(TankScene::kSceneName, TankScene::Build);
        manager = engine::FindObjectOfType<TankGameManager>();
        manager->OnLevelInit();
        world.StepSeconds(0.5);
    }

    // Back to a fresh play with everything moving: the pursuers awake, the first wave started.
    void StartBusy() {
        manager->ResetAll();
        manager->enemy->distanceTravelled = 20.0f;
        for (auto* mover : manager->gameObject().GetComponentsInChildren<ConstantMove>()) mover->canMove = true;
        engine::Input::PressPointer({540, 1000});
        world.Step();
        engine::Input::MovePointer({520, 980});
        world.StepSeconds(0.2);
    }
    void Fire() { manager->attack->FireRocket(); }
};

double Seconds(engine::testing::World& world, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) world.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_TankEmptyFrame(benchmark::State& state) {
    Tank level;
    level.manager->state = TankState::Fail;
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_TankEmptyFrame);

void BM_TankRocketPursuersAndTraffic(benchmark::State& state) {
    Tank level;
    level.manager->state = TankState::Fail;
    const double empty = Seconds(level.world, 120);
    level.manager->state = TankState::None;
    int frame = 0;
    double busy = 0.0;
    int measured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A play lasts 15 s; start again well before the end, and keep a rocket flying.
        if (frame % 300 == 0) level.StartBusy();
        if (frame % 6 == 0) level.Fire();
        ++frame;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        level.world.Step();
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++measured;
    }
    const double perFrame = measured > 0 ? busy / measured : 0.0;
    state.counters["ratio"] = empty > 0.0 ? perFrame / empty : 0.0;
    state.counters["ms_per_frame"] = perFrame * 1000.0;
}
BENCHMARK(BM_TankRocketPursuersAndTraffic);

}  // namespace

BENCHMARK_MAIN();
