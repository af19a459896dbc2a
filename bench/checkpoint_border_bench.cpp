// A frame of the border check's search walk (the held finger moving the walker along its path, the
// look point along the small path, the camera placed and turned, the find test) against an empty
// frame of the same scene with the car waiting at the barrier, both measured in this run. The
// "ratio" counter divides the walk frame's time by the empty one's; "ms_per_frame" is the walk
// frame's own time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderScene.h"
#include "minigames/checkpoint/border/DogRotater.h"
#include "persistence/DataModel.h"

namespace {

double Seconds(engine::testing::World& world, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) world.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The level at its second stage (no narrator wait) with its first car, an innocent sedan, waiting.
struct BorderLevel {
    engine::testing::World world;
    BorderCheckController* controller = nullptr;
    BorderCarManager* cars = nullptr;
    DogRotater* walk = nullptr;

    BorderLevel() {
        ZeltaSDK::DataModel::BorderCheckNumber().SetValue(1);
        world.LoadScene(Border::BorderScene::kSceneName, Border::BorderScene::Build);
        controller = engine::FindObjectOfType<BorderCheckController>();
        controller->OnLevelInit();
        cars = controller->carManager.Get();
        walk = cars->dogRotater.Get();
        world.StepSeconds(2.5);
    }

    // The mirror chosen and the finger down once the camera is in place.
    void StartWalk() {
        cars->OnPoliceButtonClick();
        cars->OnSearchMirrorButtonClick();
        world.StepSeconds(1.1);
        engine::Input::PressPointer({540, 900});
        world.Step();
    }
};

void BM_BorderEmptyFrame(benchmark::State& state) {
    BorderLevel level;
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_BorderEmptyFrame);

void BM_BorderWalkFrame(benchmark::State& state) {
    BorderLevel level;
    const double empty = Seconds(level.world, 120);
    level.StartWalk();
    int frame = 0;
    double busy = 0.0;
    int measured = 0;
    for (auto _ : state) {
        // The walk ends after about 8 s of holding: put it back at its start well before.
        if (++frame % 240 == 0) {
            state.PauseTiming();
            level.walk->distanceTravelled = DogRotater::kStartDistance;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        level.world.Step();
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++measured;
    }
    engine::Input::ReleasePointer();
    const double perFrame = measured > 0 ? busy / measured : 0.0;
    state.counters["ratio"] = empty > 0.0 ? perFrame / empty : 0.0;
    state.counters["ms_per_frame"] = perFrame * 1000.0;
    state.counters["walking"] = level.walk->IsDown() && level.walk->InMechanicReady() ? 1 : 0;
}
BENCHMARK(BM_BorderWalkFrame);

}  // namespace

BENCHMARK_MAIN();
