// The tank chase's busiest frame against an empty frame of the same scene, both measured in this
// run: a rocket in flight, both pursuers and the fleeing car driving, a traffic wave under way,
// the finger dragging the crosshair; the empty frame is the same scene with every vehicle stopped
// (the chase decided). "ratio" divides the busy frame's time by the empty one's; "ms_per_frame"
// is the busy frame's own time.
#include <benchmark/benchmark.h>


#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "minigames/chase/tank/TankAttack.h"
#include "minigames/chase/tank/TankCarPathFollower.h"
#include "minigames/chase/tank/TankGameManager.h"
#include "minigames/chase/tank/TankScene.h"
#include "minigames/chase/tank/TankTraffic.h"
#include "support/FrameTimer.h"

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

void BM_TankEmptyFrame(benchmark::State& state) {
    Tank level;
    level.manager->state = TankState::Fail;
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_TankEmptyFrame);

void BM_TankRocketPursuersAndTraffic(benchmark::State& state) {
    Tank level;
    level.manager->state = TankState::Fail;
    const double empty = bench::SecondsPerFrame(level.world, 120);
    level.manager->state = TankState::None;
    int frame = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        // A play lasts 15 s; start again well before the end, and keep a rocket flying.
        if (frame % 300 == 0) level.StartBusy();
        if (frame % 6 == 0) level.Fire();
        ++frame;
        state.ResumeTiming();
        timer.Step(level.world);
    }
    timer.Report(state, empty);
}
BENCHMARK(BM_TankRocketPursuersAndTraffic);

}  // namespace

BENCHMARK_MAIN();
