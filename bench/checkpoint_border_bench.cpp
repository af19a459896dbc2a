// A frame of the border check's search walk (the held finger moving the walker along its path, the
// look point along the small path, the camera placed and turned, the find test), a frame of the pry
// bar rocking and levering its lid, and a frame of the grinder along its cut with the camera shaking,
// each against an empty frame of the same scene with the car waiting at the barrier, measured in the
// same run. The "ratio" counter divides the busy frame's time by the empty one's; "ms_per_frame" is
// the busy frame's own time.
#include <benchmark/benchmark.h>


#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderScene.h"
#include "minigames/checkpoint/border/CanavarManager.h"
#include "minigames/checkpoint/border/KanirtmaManager.h"
#include "minigames/checkpoint/border/DogRotater.h"
#include "persistence/DataModel.h"
#include "support/FrameTimer.h"

namespace {

// The level at a counter past the first (no narrator wait) with its first car waiting; by default
// the second stage, whose first car is an innocent sedan.
struct BorderLevel {
    engine::testing::World world;
    BorderCheckController* controller = nullptr;
    BorderCarManager* cars = nullptr;
    DogRotater* walk = nullptr;

    explicit BorderLevel(int32_t counter = 1) {
        ZeltaSDK::DataModel::BorderCheckNumber().SetValue(counter);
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
    const double empty = bench::SecondsPerFrame(level.world, 120);
    level.StartWalk();
    int frame = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        // The walk ends after about 8 s of holding: put it back at its start well before.
        if (++frame % 240 == 0) {
            state.PauseTiming();
            level.walk->distanceTravelled = DogRotater::kStartDistance;
            state.ResumeTiming();
        }
        timer.Step(level.world);
    }
    engine::Input::ReleasePointer();
    timer.Report(state, empty);
    state.counters["walking"] = level.walk->IsDown() && level.walk->InMechanicReady() ? 1 : 0;
}
BENCHMARK(BM_BorderWalkFrame);

// The counter's hiding place handed over as after a find, its tool in place, the finger down.
template <class Mechanic>
Mechanic& HeldStage(BorderLevel& level, double settle) {
    level.controller->SetIsGameReady(true);
    level.controller->StartStage();
    level.world.StepSeconds(settle);
    engine::Input::PressPointer({540, 900});
    level.world.Step();
    return *dynamic_cast<Mechanic*>(level.controller->checkStage().stage.Get());
}

// Steps the world, putting the mechanic back with `rewind` every `period` frames (untimed).
template <class Rewind>
void MeasureHeld(benchmark::State& state, BorderLevel& level, double empty, int period, Rewind rewind) {
    int frame = 0;
    bench::FrameTimer timer;
    for (auto _ : state) {
        if (++frame % period == 0) {
            state.PauseTiming();
            rewind();
            state.ResumeTiming();
        }
        timer.Step(level.world);
    }
    engine::Input::ReleasePointer();
    timer.Report(state, empty);
}

// The rear vent's pry bar (rocking about x, its lid opening by accumulation after about 1.6 s).
void BM_BorderPryBarFrame(benchmark::State& state) {
    BorderLevel level(6);
    const double empty = bench::SecondsPerFrame(level.world, 120);
    auto& stage = HeldStage<KanirtmaManager>(level, 1.6);
    KanirtmaTool* bar = stage.Tool();
    // At most one degree a frame: rewound every 20 frames the lid never reaches its 30.
    MeasureHeld(state, level, empty, 20, [bar] { bar->kapakArtisAmount = 0.0f; });
    state.counters["prying"] = stage.Section() == BorderStage::StageSection::Cikarma && bar->IsDown() ? 1 : 0;
}
BENCHMARK(BM_BorderPryBarFrame);

// The cargo door's grinder (2.85 units at 2 a second), the camera shaking while it cuts.
void BM_BorderGrinderFrame(benchmark::State& state) {
    BorderLevel level(2);
    const double empty = bench::SecondsPerFrame(level.world, 120);
    auto& stage = HeldStage<CanavarManager>(level, 1.1);
    CanavarTool* grinder = stage.Tool();
    MeasureHeld(state, level, empty, 60, [grinder] { grinder->distanceTravelled = 0.0f; });
    state.counters["grinding"] = grinder->Shaking() && stage.Section() == BorderStage::StageSection::Cikarma ? 1 : 0;
}
BENCHMARK(BM_BorderGrinderFrame);

}  // namespace

BENCHMARK_MAIN();
