// One cruising frame of the car-plate level (the patrol car, the traffic, the beam's cast, the camera
// and the plate label), against the same frame with the level's own components switched off (its
// colliders, cameras and renderers kept): the cost the level's code adds to the engine's frame. The "ratio" counter of the second benchmark divides its time
// by the first's, both measured in this run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "minigames/traffic/carplate/CarPlateScene.h"
#include "minigames/traffic/carplate/CarPlateSearchManager.h"
#include "persistence/DataModel.h"

namespace {

// A world with the car-plate level started and cruising for a second.
struct CruisingLevel {
    engine::testing::World world;
    CarPlateSearchManager* manager = nullptr;

    CruisingLevel() {
        world.LoadScene(CarPlateCheck::CarPlateScene::kSceneName, CarPlateCheck::CarPlateScene::Build);
        manager = engine::FindObjectOfType<CarPlateSearchManager>();
        manager->OnLevelInit();
        world.StepSeconds(1.0);
    }

    // The level's own parts; the engine's colliders, cameras and renderers stay as they are.
    void SetLevelComponents(bool on) {
        for (auto* behaviour : manager->gameObject().GetComponentsInChildren<engine::Behaviour>(true))
            if (dynamic_cast<PelkoInterfaces::ILevelItem*>(behaviour)) behaviour->SetEnabled(on);
    }

    // Seconds per frame over `frames` frames.
    double Time(int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) world.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    }
};

void BM_CarPlateFrameComponentsOff(benchmark::State& state) {
    CruisingLevel level;
    level.SetLevelComponents(false);
    for (auto _ : state) level.world.Step();
}
BENCHMARK(BM_CarPlateFrameComponentsOff);

void BM_CarPlateCruisingFrame(benchmark::State& state) {
    CruisingLevel level;
    // The baseline of this run: the same world with the level's components off.
    level.SetLevelComponents(false);
    const double off = level.Time(300);
    level.SetLevelComponents(true);
    for (auto _ : state) level.world.Step();
    const double on = level.Time(300);
    state.counters["ratio"] = off > 0.0 ? on / off : 0.0;
    state.counters["ms_per_frame"] = on * 1000.0;
}
BENCHMARK(BM_CarPlateCruisingFrame);

}  // namespace

BENCHMARK_MAIN();
